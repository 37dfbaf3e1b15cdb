<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>quelm %1 © 2026 The quelm authors</source>
        <translation>quelm %1 © 2026 Die Autoren von quelm</translation>
    </message>
</context>
<context>
    <name>CharacterWizard</name>
    <message>
        <source>Special Charactor Wizard</source>
        <translation>Special Charactor Wizard</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>You Must Open or Create a New Document First!</source>
        <translation>You Must Open or Create a New Document First!</translation>
    </message>
</context>
<context>
    <name>ColourWizard</name>
    <message>
        <source>Color Wizard</source>
        <translation>Color Wizard</translation>
    </message>
    <message>
        <source>Not all viewer support all colors.  Custom colors will be viewed according to your video setup.</source>
        <translation>Not all viewer support all colors.  Custom colors will be viewed according to your video setup.</translation>
    </message>
    <message>
        <source>Basic Colors</source>
        <translation>Basic Colors</translation>
    </message>
    <message>
        <source>Custom Colors</source>
        <translation>Custom Colors</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Colour text</source>
        <translation>Farbtext</translation>
    </message>
    <message>
        <source>Colour value</source>
        <translation>Farbwert</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>RGB Color</source>
        <translation>RGB Color</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>This is some text</source>
        <translation>This is some text</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncel</translation>
    </message>
</context>
<context>
    <name>CompletionList</name>
    <message>
        <source>Completions</source>
        <translation>Vervollständigungen</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>This is not a text file: it holds binary data.</source>
        <translation>Dies ist keine Textdatei: Sie enthält Binärdaten.</translation>
    </message>
    <message>
        <source>quelm does not know the encoding %1.</source>
        <translation>quelm kennt die Kodierung %1 nicht.</translation>
    </message>
</context>
<context>
    <name>DocumentMenus</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Tool Palettes...</source>
        <translation>Werkzeugpaletten...</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>DocumentWindow</name>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Rich text</source>
        <translation>Rich Text</translation>
    </message>
    <message>
        <source>Line breaks</source>
        <translation>Zeilenumbrüche</translation>
    </message>
    <message>
        <source>Mixed line breaks: %1</source>
        <translation>Gemischte Zeilenumbrüche: %1</translation>
    </message>
    <message>
        <source>Saving writes every line break as %1, the kind most lines have.</source>
        <translation>Beim Speichern wird jeder Zeilenumbruch als %1 geschrieben, die Art, die die meisten Zeilen haben.</translation>
    </message>
    <message>
        <source>Viewer - %1</source>
        <translation>Viewer - %1</translation>
    </message>
    <message>
        <source>The text in [%1] has changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation>The text in [%1] has changed.<byte value="xd"/>
Do you want to save the changes?</translation>
    </message>
    <message>
        <source>HTML of the page</source>
        <translation>HTML der Seite</translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <translation>Z. %1, Sp. %2</translation>
    </message>
    <message>
        <source>Line and column</source>
        <translation>Zeile und Spalte</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Leave It</source>
        <translation>&amp;Belassen</translation>
    </message>
    <message>
        <source>The content could not be put back: </source>
        <translation>Der Inhalt konnte nicht wiederhergestellt werden: </translation>
    </message>
    <message>
        <source>The content from before that save is kept in </source>
        <translation>Der Inhalt von vor diesem Speichern liegt in </translation>
    </message>
    <message>
        <source>Do you want to reload it? Edit &gt; Undo brings this text back.</source>
        <translation>Möchten Sie sie neu laden? Bearbeiten &gt; Rückgängig bringt diesen Text zurück.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Keep This Text</source>
        <translation>Diesen Text &amp;behalten</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The character “%1” (U+%2) on line %3, column %4 cannot be written in %5, this file&apos;s encoding.</source>
        <translation>Das Zeichen „%1“ (U+%2) in Zeile %3, Spalte %4 lässt sich in %5, der Kodierung dieser Datei, nicht schreiben.</translation>
    </message>
    <message>
        <source>Save the file in UTF-8, which holds every character, or keep its encoding and write such characters as character references (&amp;#%1;)?</source>
        <translation>Die Datei in UTF-8 speichern, das jedes Zeichen fasst, oder ihre Kodierung behalten und solche Zeichen als Zeichenreferenzen (&amp;#%1;) schreiben?</translation>
    </message>
    <message>
        <source>Save in &amp;UTF-8</source>
        <translation>In &amp;UTF-8 speichern</translation>
    </message>
    <message>
        <source>Use Character &amp;References</source>
        <translation>&amp;Zeichenreferenzen verwenden</translation>
    </message>
    <message>
        <source>Overwrite it with this text, or reload it? After reloading, Edit &gt; Undo brings this text back.</source>
        <translation>Sie mit diesem Text überschreiben oder neu laden? Nach dem Laden bringt Bearbeiten &gt; Rückgängig diesen Text zurück.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>&amp;Save Over It</source>
        <translation>Trotzdem &amp;speichern</translation>
    </message>
    <message>
        <source>The lines of %1 end in more than one way (%2). Saving writes every line break as %3, the kind most lines have.</source>
        <translation>Die Zeilen von %1 enden auf mehr als eine Art (%2). Beim Speichern wird jeder Zeilenumbruch als %3 geschrieben, die Art, die die meisten Zeilen haben.</translation>
    </message>
    <message>
        <source>&amp;Save with %1</source>
        <translation>Mit %1 &amp;speichern</translation>
    </message>
    <message>
        <source>The file [%1] has been changed by another program.</source>
        <translation>Die Datei [%1] wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1
%2</source>
        <translation>Die Datei kann nicht geöffnet werden: %1
%2</translation>
    </message>
    <message>
        <source>quelm was stopped while it was saving [%1]: the file may hold only part of the new text.<byte value="xd"/>
Put back the content it had before that save?</source>
        <translation>quelm wurde beim Speichern von [%1] beendet: Die Datei enthält vielleicht nur einen Teil des neuen Textes.<byte value="xd"/>
Den Inhalt von vor diesem Speichern wiederherstellen?</translation>
    </message>
    <message>
        <source>The file [%1] is no longer there: another program deleted it or moved it away.<byte value="xd"/>
Save this text there again, or under another name?</source>
        <translation>Die Datei [%1] ist nicht mehr da: Ein anderes Programm hat sie gelöscht oder verschoben.<byte value="xd"/>
Diesen Text wieder dort speichern oder unter einem anderen Namen?</translation>
    </message>
    <message>
        <source>The file [%1] is read-only.<byte value="xd"/>
Save this text over it all the same? It stays read-only.</source>
        <translation>Die Datei [%1] ist schreibgeschützt.<byte value="xd"/>
Diesen Text trotzdem darüber speichern? Sie bleibt schreibgeschützt.</translation>
    </message>
    <message>
        <source>Can&apos;t save file: %1
%2</source>
        <translation>Die Datei kann nicht gespeichert werden: %1
%2</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>D&amp;own</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Wra&amp;p around</source>
        <translation>Am Ende von vorn &amp;beginnen</translation>
    </message>
    <message>
        <source>In &amp;selection</source>
        <translation>Nur &amp;in der Auswahl</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Fi&amp;nd What:</source>
        <translation>Fi&amp;nd What:</translation>
    </message>
    <message>
        <source>Replace With</source>
        <translation>Replace With</translation>
    </message>
    <message>
        <source>Find What:</source>
        <translation>Find What:</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>What the last search or replacement found</source>
        <translation>Was die letzte Suche oder Ersetzung fand</translation>
    </message>
    <message>
        <source>You Must Open or Create a New Document First!</source>
        <translation>You Must Open or Create a New Document First!</translation>
    </message>
    <message>
        <source>Went on from the end of the document</source>
        <translation>Vom Ende des Dokuments aus weitergesucht</translation>
    </message>
    <message>
        <source>Went on from the start of the document</source>
        <translation>Vom Anfang des Dokuments aus weitergesucht</translation>
    </message>
    <message>
        <source>1 replaced</source>
        <translation>1 ersetzt</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 ersetzt</translation>
    </message>
</context>
<context>
    <name>FindInFilesDialog</name>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>File types:</source>
        <translation>Dateitypen:</translation>
    </message>
    <message>
        <source>Sub-fol&amp;ders</source>
        <translation>&amp;Unterordner</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>Find in Files</source>
        <translation>In Dateien suchen</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Suchbegriff:</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Such&amp;begriff:</translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>File &amp;types:</source>
        <translation>Datei&amp;typen:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Du&amp;rchsuchen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>How far the search has come</source>
        <translation>Wie weit die Suche gekommen ist</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation>Geben Sie ein, was gesucht werden soll.</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Einen Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>(angehalten)</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>1 file searched</source>
        <translation>1 Datei durchsucht</translation>
    </message>
    <message>
        <source>%1 files searched</source>
        <translation>%1 Dateien durchsucht</translation>
    </message>
    <message>
        <source>%1 in %2; %3</source>
        <translation>%1 in %2; %3</translation>
    </message>
    <message>
        <source>, %1 skipped (binary, special, unreadable or too large)</source>
        <translation>, %1 übersprungen (binär, besonders, unlesbar oder zu groß)</translation>
    </message>
    <message>
        <source>Searching... </source>
        <translation>Suche läuft... </translation>
    </message>
</context>
<context>
    <name>FolderLists</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>FormActionDialog</name>
    <message>
        <source>Enter other Type:</source>
        <translation>Enter other Type:</translation>
    </message>
    <message>
        <source>Action Type</source>
        <translation>Action Type</translation>
    </message>
    <message>
        <source>Enter in URL (ex. webmaster@example.com)</source>
        <translation>Enter in URL (ex. webmaster@example.com)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Enter in URL Information</source>
        <translation>Enter in URL Information</translation>
    </message>
</context>
<context>
    <name>FormWizard</name>
    <message>
        <source>Form Wizard</source>
        <translation>Form Wizard</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Style</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Form text</source>
        <translation>Formulartext</translation>
    </message>
    <message>
        <source>Select ACTION</source>
        <translation>Select ACTION</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Get</translation>
    </message>
    <message>
        <source>Action is form submision, the way the document will be handled.  </source>
        <translation>Action is form submision, the way the document will be handled.  </translation>
    </message>
    <message>
        <source>Get - When the submit button is pressed, the contents of the form will be assembled into a query URL that looks like this:  action?name=value&amp;name=value&amp;name=value</source>
        <translation>Get - When the submit button is pressed, the contents of the form will be assembled into a query URL that looks like this:  action?name=value&amp;name=value&amp;name=value</translation>
    </message>
    <message>
        <source>Post - The contents of the form are encoded exactly as the GET method, but rather than appending them to the URL specified by the form&apos;s Action, the contents are sent in a data block as part of the POST operation</source>
        <translation>Post - The contents of the form are encoded exactly as the GET method, but rather than appending them to the URL specified by the form&apos;s Action, the contents are sent in a data block as part of the POST operation</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Choose Information Types.  Radio is Radio buttons, Checkbox is Checkboxes and Text Area is Areas such as comments, etc.</source>
        <translation>Choose Information Types.  Radio is Radio buttons, Checkbox is Checkboxes and Text Area is Areas such as comments, etc.</translation>
    </message>
    <message>
        <source>Choose a type and fill out the information prompted.  Choose as many times as needed.  </source>
        <translation>Choose a type and fill out the information prompted.  Choose as many times as needed.  </translation>
    </message>
    <message>
        <source>Discard the form you assembled?</source>
        <translation>Das zusammengestellte Formular verwerfen?</translation>
    </message>
    <message>
        <source>You Must Open or Create a New Document First!</source>
        <translation>You Must Open or Create a New Document First!</translation>
    </message>
</context>
<context>
    <name>FrameStatusBar</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num-Taste</translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation>Einfügemodus</translation>
    </message>
</context>
<context>
    <name>GoToLine</name>
    <message>
        <source>Line (1 to %1), or line:column:</source>
        <translation>Zeile (1 bis %1) oder Zeile:Spalte:</translation>
    </message>
    <message>
        <source>“%1” is not a line: type a line number from 1 to %2, or a line and a column as 12:5.</source>
        <translation>„%1“ ist keine Zeile: Geben Sie eine Zeilennummer von 1 bis %2 ein oder eine Zeile und eine Spalte wie 12:5.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>quelm Help</source>
        <translation>quelm-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you&apos;re looking for:</source>
        <translation>&amp;Geben Sie die ersten Buchstaben des gesuchten Wortes ein:</translation>
    </message>
    <message>
        <source>Search the index</source>
        <translation>Im Index suchen</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
</context>
<context>
    <name>ImageWizard</name>
    <message>
        <source>Image Wizard</source>
        <translation>Image Wizard</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Choose a Picture.  It must be a Gif or a JPEG </source>
        <translation>Choose a Picture.  It must be a Gif or a JPEG </translation>
    </message>
    <message>
        <source>Alternate Text</source>
        <translation>Alternate Text</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Choose Alignment</source>
        <translation>Choose Alignment</translation>
    </message>
    <message>
        <source>Choose Alternate Text for your Image.  If you leave this blank then the default [IMAGE] will show up in place of your image, when viewed with a viewer that does not support images.</source>
        <translation>Choose Alternate Text for your Image.  If you leave this blank then the default [IMAGE] will show up in place of your image, when viewed with a viewer that does not support images.</translation>
    </message>
    <message>
        <source>The alignment is for the text that is shown with the image.  Top is align the text at top.  Bottom is align the text at the bottom.  Center is align the text in the center</source>
        <translation>The alignment is for the text that is shown with the image.  Top is align the text at top.  Bottom is align the text at the bottom.  Center is align the text in the center</translation>
    </message>
    <message>
        <source>Enter in a Image</source>
        <translation>Enter in a Image</translation>
    </message>
    <message>
        <source>You Must Open or Create a New Document First!</source>
        <translation>You Must Open or Create a New Document First!</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The program does not exist.</source>
        <translation>Das Programm gibt es nicht.</translation>
    </message>
    <message>
        <source>The file is not a program that can be run.</source>
        <translation>Die Datei ist kein Programm, das sich starten lässt.</translation>
    </message>
</context>
<context>
    <name>LivingHtml</name>
    <message>
        <source>abbr</source>
        <translation>abbr</translation>
    </message>
    <message>
        <source>object or embed</source>
        <translation>object oder embed</translation>
    </message>
    <message>
        <source>CSS font properties</source>
        <translation>CSS-Schrifteigenschaften</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>CSS font-size</source>
        <translation>CSS font-size</translation>
    </message>
    <message>
        <source>CSS animations</source>
        <translation>CSS-Animationen</translation>
    </message>
    <message>
        <source>CSS text-align or margin</source>
        <translation>CSS text-align oder margin</translation>
    </message>
    <message>
        <source>ul</source>
        <translation>ul</translation>
    </message>
    <message>
        <source>CSS font and color</source>
        <translation>CSS font und color</translation>
    </message>
    <message>
        <source>iframe or CSS layout</source>
        <translation>iframe oder CSS-Layout</translation>
    </message>
    <message>
        <source>a form with an input</source>
        <translation>ein Formular mit einem input</translation>
    </message>
    <message>
        <source>the Web Authentication API</source>
        <translation>die Web-Authentication-API</translation>
    </message>
    <message>
        <source>pre and code</source>
        <translation>pre und code</translation>
    </message>
    <message>
        <source>a button in a menu</source>
        <translation>ein Button in einem Menü</translation>
    </message>
    <message>
        <source>CSS columns</source>
        <translation>CSS columns</translation>
    </message>
    <message>
        <source>ids of your own</source>
        <translation>eigene ids</translation>
    </message>
    <message>
        <source>CSS white-space</source>
        <translation>CSS white-space</translation>
    </message>
    <message>
        <source>object</source>
        <translation>object</translation>
    </message>
    <message>
        <source>the data attribute of object</source>
        <translation>das Attribut data von object</translation>
    </message>
    <message>
        <source>pre, or a text file</source>
        <translation>pre oder eine Textdatei</translation>
    </message>
    <message>
        <source>ruby with rt</source>
        <translation>ruby mit rt</translation>
    </message>
    <message>
        <source>CSS margin or padding</source>
        <translation>CSS margin oder padding</translation>
    </message>
    <message>
        <source>del or s</source>
        <translation>del oder s</translation>
    </message>
    <message>
        <source>code, kbd or samp, or CSS</source>
        <translation>code, kbd oder samp, oder CSS</translation>
    </message>
    <message>
        <source>CSS text-align, float or margin</source>
        <translation>CSS text-align, float oder margin</translation>
    </message>
    <message>
        <source>CSS background-color</source>
        <translation>CSS background-color</translation>
    </message>
    <message>
        <source>CSS background-image</source>
        <translation>CSS background-image</translation>
    </message>
    <message>
        <source>CSS vertical-align</source>
        <translation>CSS vertical-align</translation>
    </message>
    <message>
        <source>CSS clear</source>
        <translation>CSS clear</translation>
    </message>
    <message>
        <source>CSS margin</source>
        <translation>CSS margin</translation>
    </message>
    <message>
        <source>CSS text-align</source>
        <translation>CSS text-align</translation>
    </message>
    <message>
        <source>CSS margin and padding</source>
        <translation>CSS margin und padding</translation>
    </message>
    <message>
        <source>scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>a page in UTF-8</source>
        <translation>eine Seite in UTF-8</translation>
    </message>
    <message>
        <source>rel</source>
        <translation>rel</translation>
    </message>
    <message>
        <source>nothing: it never worked</source>
        <translation>nichts: es hat nie funktioniert</translation>
    </message>
    <message>
        <source>href</source>
        <translation>href</translation>
    </message>
    <message>
        <source>area</source>
        <translation>area</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>leaving out href</source>
        <translation>href weglassen</translation>
    </message>
    <message>
        <source>a link to the description</source>
        <translation>einen Link zur Beschreibung</translation>
    </message>
    <message>
        <source>CSS color</source>
        <translation>CSS color</translation>
    </message>
    <message>
        <source>CSS color of a:link</source>
        <translation>CSS color von a:link</translation>
    </message>
    <message>
        <source>CSS color of a:visited</source>
        <translation>CSS color von a:visited</translation>
    </message>
    <message>
        <source>CSS color of a:active</source>
        <translation>CSS color von a:active</translation>
    </message>
    <message>
        <source>nothing: it is not needed</source>
        <translation>nichts: es wird nicht gebraucht</translation>
    </message>
    <message>
        <source>service workers</source>
        <translation>Service Worker</translation>
    </message>
    <message>
        <source>CSS border-color</source>
        <translation>CSS border-color</translation>
    </message>
    <message>
        <source>CSS border</source>
        <translation>CSS border</translation>
    </message>
    <message>
        <source>CSS height</source>
        <translation>CSS height</translation>
    </message>
    <message>
        <source>CSS width</source>
        <translation>CSS width</translation>
    </message>
    <message>
        <source>scope</source>
        <translation>scope</translation>
    </message>
    <message>
        <source>a shorter text, or title</source>
        <translation>einen kürzeren Text oder title</translation>
    </message>
    <message>
        <source>th</source>
        <translation>th</translation>
    </message>
    <message>
        <source>CSS padding</source>
        <translation>CSS padding</translation>
    </message>
    <message>
        <source>CSS border-spacing</source>
        <translation>CSS border-spacing</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>caption</translation>
    </message>
    <message>
        <source>CSS overflow</source>
        <translation>CSS overflow</translation>
    </message>
    <message>
        <source>CSS background</source>
        <translation>CSS background</translation>
    </message>
    <message>
        <source>a progressive image format</source>
        <translation>ein progressives Bildformat</translation>
    </message>
    <message>
        <source>img</source>
        <translation>img</translation>
    </message>
    <message>
        <source>CSS list-style-type</source>
        <translation>CSS list-style-type</translation>
    </message>
    <message>
        <source>the content&apos;s own format</source>
        <translation>das eigene Format des Inhalts</translation>
    </message>
    <message>
        <source>data and type</source>
        <translation>data und type</translation>
    </message>
    <message>
        <source>a script in UTF-8</source>
        <translation>ein Skript in UTF-8</translation>
    </message>
    <message>
        <source>type, or nothing</source>
        <translation>type oder nichts</translation>
    </message>
    <message>
        <source>event handlers in the script</source>
        <translation>Ereignisbehandlung im Skript</translation>
    </message>
    <message>
        <source>HTML Living Standard</source>
        <translation>HTML Living Standard</translation>
    </message>
    <message>
        <source>HTML 4.01</source>
        <translation>HTML 4.01</translation>
    </message>
    <message>
        <source>HTML 3.0</source>
        <translation>HTML 3.0</translation>
    </message>
    <message>
        <source>a link to another page or place</source>
        <translation>ein Link auf eine andere Seite oder Stelle</translation>
    </message>
    <message>
        <source>an abbreviation, its expansion in title</source>
        <translation>eine Abkürzung, ausgeschrieben in title</translation>
    </message>
    <message>
        <source>contact details for the page or the article</source>
        <translation>Kontaktangaben zur Seite oder zum Artikel</translation>
    </message>
    <message>
        <source>a clickable region of an image map</source>
        <translation>ein anklickbarer Bereich einer Image-Map</translation>
    </message>
    <message>
        <source>a piece that stands on its own: a post, a story, a comment</source>
        <translation>ein Stück, das für sich steht: ein Beitrag, ein Bericht, ein Kommentar</translation>
    </message>
    <message>
        <source>content beside the main flow: a sidebar, a note</source>
        <translation>Inhalt neben dem Hauptteil: eine Randspalte, eine Notiz</translation>
    </message>
    <message>
        <source>a sound or music player</source>
        <translation>ein Player für Ton oder Musik</translation>
    </message>
    <message>
        <source>text set apart without extra importance, in bold</source>
        <translation>hervorgehobener Text ohne besondere Wichtigkeit, fett</translation>
    </message>
    <message>
        <source>the address other relative addresses start from</source>
        <translation>die Adresse, von der relative Adressen ausgehen</translation>
    </message>
    <message>
        <source>text kept apart from the direction of the text around it</source>
        <translation>Text, der von der Schreibrichtung seiner Umgebung getrennt bleibt</translation>
    </message>
    <message>
        <source>text in the direction dir gives, whatever its letters</source>
        <translation>Text in der Richtung, die dir angibt, welche Buchstaben er auch hat</translation>
    </message>
    <message>
        <source>a quotation set off as a block</source>
        <translation>ein als Block abgesetztes Zitat</translation>
    </message>
    <message>
        <source>the content of the page</source>
        <translation>der Inhalt der Seite</translation>
    </message>
    <message>
        <source>a line break within a paragraph</source>
        <translation>ein Zeilenumbruch in einem Absatz</translation>
    </message>
    <message>
        <source>a button to press</source>
        <translation>eine Schaltfläche zum Drücken</translation>
    </message>
    <message>
        <source>a surface that scripts draw on</source>
        <translation>eine Fläche, auf die Skripte zeichnen</translation>
    </message>
    <message>
        <source>the title of a table</source>
        <translation>die Überschrift einer Tabelle</translation>
    </message>
    <message>
        <source>the title of a work: a book, a film, a song</source>
        <translation>der Titel eines Werks: ein Buch, ein Film, ein Lied</translation>
    </message>
    <message>
        <source>a piece of computer code</source>
        <translation>ein Stück Programmcode</translation>
    </message>
    <message>
        <source>a column of a table, for styling</source>
        <translation>eine Spalte einer Tabelle, zum Gestalten</translation>
    </message>
    <message>
        <source>a group of columns of a table</source>
        <translation>eine Gruppe von Spalten einer Tabelle</translation>
    </message>
    <message>
        <source>content with a value machines can read</source>
        <translation>Inhalt mit einem maschinenlesbaren Wert</translation>
    </message>
    <message>
        <source>the suggestions an input offers</source>
        <translation>die Vorschläge, die ein Eingabefeld anbietet</translation>
    </message>
    <message>
        <source>the description of a term in a description list</source>
        <translation>die Beschreibung eines Begriffs in einer Beschreibungsliste</translation>
    </message>
    <message>
        <source>text taken out of the document</source>
        <translation>aus dem Dokument entfernter Text</translation>
    </message>
    <message>
        <source>a section the reader opens and closes</source>
        <translation>ein Abschnitt, den der Leser auf- und zuklappt</translation>
    </message>
    <message>
        <source>the term being defined</source>
        <translation>der Begriff, der definiert wird</translation>
    </message>
    <message>
        <source>a dialog box or window over the page</source>
        <translation>ein Dialogfeld oder Fenster über der Seite</translation>
    </message>
    <message>
        <source>a block with no meaning of its own, for styling</source>
        <translation>ein Block ohne eigene Bedeutung, zum Gestalten</translation>
    </message>
    <message>
        <source>a description list of terms and descriptions</source>
        <translation>eine Beschreibungsliste aus Begriffen und Beschreibungen</translation>
    </message>
    <message>
        <source>a term in a description list</source>
        <translation>ein Begriff in einer Beschreibungsliste</translation>
    </message>
    <message>
        <source>stressed emphasis</source>
        <translation>betonte Hervorhebung</translation>
    </message>
    <message>
        <source>content a plugin or the browser shows</source>
        <translation>Inhalt, den ein Plugin oder der Browser zeigt</translation>
    </message>
    <message>
        <source>a group of form controls</source>
        <translation>eine Gruppe von Formularelementen</translation>
    </message>
    <message>
        <source>the caption of a figure</source>
        <translation>die Beschriftung einer Abbildung</translation>
    </message>
    <message>
        <source>an illustration, diagram or listing with its caption</source>
        <translation>eine Abbildung, ein Diagramm oder Listing mit Beschriftung</translation>
    </message>
    <message>
        <source>the footer of the page or a section</source>
        <translation>die Fußzeile der Seite oder eines Abschnitts</translation>
    </message>
    <message>
        <source>a form the reader fills in and sends</source>
        <translation>ein Formular, das der Leser ausfüllt und absendet</translation>
    </message>
    <message>
        <source>a heading of the first level</source>
        <translation>eine Überschrift der ersten Ebene</translation>
    </message>
    <message>
        <source>a heading of the second level</source>
        <translation>eine Überschrift der zweiten Ebene</translation>
    </message>
    <message>
        <source>a heading of the third level</source>
        <translation>eine Überschrift der dritten Ebene</translation>
    </message>
    <message>
        <source>a heading of the fourth level</source>
        <translation>eine Überschrift der vierten Ebene</translation>
    </message>
    <message>
        <source>a heading of the fifth level</source>
        <translation>eine Überschrift der fünften Ebene</translation>
    </message>
    <message>
        <source>a heading of the sixth level</source>
        <translation>eine Überschrift der sechsten Ebene</translation>
    </message>
    <message>
        <source>what the page says about itself: title, links, scripts</source>
        <translation>was die Seite über sich sagt: Titel, Links, Skripte</translation>
    </message>
    <message>
        <source>the introduction of the page or a section</source>
        <translation>die Einleitung der Seite oder eines Abschnitts</translation>
    </message>
    <message>
        <source>a heading with its subtitles</source>
        <translation>eine Überschrift mit ihren Untertiteln</translation>
    </message>
    <message>
        <source>a break between topics, shown as a line</source>
        <translation>ein Wechsel des Themas, als Linie gezeigt</translation>
    </message>
    <message>
        <source>the root of the page</source>
        <translation>die Wurzel der Seite</translation>
    </message>
    <message>
        <source>text in another voice or mood, in italics</source>
        <translation>Text in anderer Stimme oder Stimmung, kursiv</translation>
    </message>
    <message>
        <source>another page shown inside this one</source>
        <translation>eine andere Seite, in dieser gezeigt</translation>
    </message>
    <message>
        <source>an image</source>
        <translation>ein Bild</translation>
    </message>
    <message>
        <source>a form control for text, choices, files and more</source>
        <translation>ein Eingabefeld für Text, Auswahl, Dateien und mehr</translation>
    </message>
    <message>
        <source>text added to the document</source>
        <translation>dem Dokument hinzugefügter Text</translation>
    </message>
    <message>
        <source>keys or other input the reader types</source>
        <translation>Tasten oder andere Eingaben, die der Leser tippt</translation>
    </message>
    <message>
        <source>the caption of a form control</source>
        <translation>die Beschriftung eines Formularelements</translation>
    </message>
    <message>
        <source>the caption of a fieldset</source>
        <translation>die Beschriftung eines fieldset</translation>
    </message>
    <message>
        <source>an item of a list</source>
        <translation>ein Eintrag einer Liste</translation>
    </message>
    <message>
        <source>a stylesheet, an icon or another resource the page uses</source>
        <translation>ein Stylesheet, ein Symbol oder eine andere Ressource der Seite</translation>
    </message>
    <message>
        <source>the main content of the page</source>
        <translation>der Hauptinhalt der Seite</translation>
    </message>
    <message>
        <source>an image map, its areas inside</source>
        <translation>eine Image-Map, ihre Bereiche darin</translation>
    </message>
    <message>
        <source>text highlighted for reference</source>
        <translation>zum Nachschlagen markierter Text</translation>
    </message>
    <message>
        <source>mathematics in MathML</source>
        <translation>Mathematik in MathML</translation>
    </message>
    <message>
        <source>a list of commands or tools</source>
        <translation>eine Liste von Befehlen oder Werkzeugen</translation>
    </message>
    <message>
        <source>data about the page: its encoding, description, viewport</source>
        <translation>Angaben über die Seite: Kodierung, Beschreibung, Viewport</translation>
    </message>
    <message>
        <source>a measurement within a known range</source>
        <translation>ein Messwert in einem bekannten Bereich</translation>
    </message>
    <message>
        <source>a block of navigation links</source>
        <translation>ein Block von Navigationslinks</translation>
    </message>
    <message>
        <source>content for browsers that run no scripts</source>
        <translation>Inhalt für Browser, die keine Skripte ausführen</translation>
    </message>
    <message>
        <source>an external resource: a picture, a page, a plugin&apos;s content</source>
        <translation>eine externe Ressource: ein Bild, eine Seite, der Inhalt eines Plugins</translation>
    </message>
    <message>
        <source>a numbered list</source>
        <translation>eine nummerierte Liste</translation>
    </message>
    <message>
        <source>a group of options in a select</source>
        <translation>eine Gruppe von Optionen in einem select</translation>
    </message>
    <message>
        <source>a choice in a select or a datalist</source>
        <translation>eine Wahl in einem select oder einer datalist</translation>
    </message>
    <message>
        <source>the result of a calculation</source>
        <translation>das Ergebnis einer Berechnung</translation>
    </message>
    <message>
        <source>a paragraph</source>
        <translation>ein Absatz</translation>
    </message>
    <message>
        <source>an image with other sources for other screens</source>
        <translation>ein Bild mit anderen Quellen für andere Bildschirme</translation>
    </message>
    <message>
        <source>text shown as written, with its blanks and line breaks</source>
        <translation>Text, so gezeigt wie geschrieben, mit Leerzeichen und Zeilenumbrüchen</translation>
    </message>
    <message>
        <source>how far a task has come</source>
        <translation>wie weit eine Aufgabe gekommen ist</translation>
    </message>
    <message>
        <source>a short quotation within the text</source>
        <translation>ein kurzes Zitat im Text</translation>
    </message>
    <message>
        <source>brackets around a ruby text for browsers without ruby</source>
        <translation>Klammern um einen Ruby-Text für Browser ohne Ruby</translation>
    </message>
    <message>
        <source>the ruby text: the reading of the characters before it</source>
        <translation>der Ruby-Text: die Lesung der Zeichen davor</translation>
    </message>
    <message>
        <source>characters with their reading above or beside them</source>
        <translation>Zeichen mit ihrer Lesung darüber oder daneben</translation>
    </message>
    <message>
        <source>text no longer accurate, struck through</source>
        <translation>nicht mehr zutreffender Text, durchgestrichen</translation>
    </message>
    <message>
        <source>what a program printed</source>
        <translation>was ein Programm ausgegeben hat</translation>
    </message>
    <message>
        <source>a script, in the page or from a file</source>
        <translation>ein Skript, in der Seite oder aus einer Datei</translation>
    </message>
    <message>
        <source>a search or filter form</source>
        <translation>ein Such- oder Filterformular</translation>
    </message>
    <message>
        <source>a section of the page, usually with a heading</source>
        <translation>ein Abschnitt der Seite, meist mit Überschrift</translation>
    </message>
    <message>
        <source>a drop-down list or list box of options</source>
        <translation>eine Aufklappliste oder ein Listenfeld von Optionen</translation>
    </message>
    <message>
        <source>a place in a web component that its user fills</source>
        <translation>eine Stelle in einer Web-Komponente, die ihr Benutzer füllt</translation>
    </message>
    <message>
        <source>side comments and fine print</source>
        <translation>Randbemerkungen und Kleingedrucktes</translation>
    </message>
    <message>
        <source>another source of a picture, video or sound</source>
        <translation>eine weitere Quelle eines Bildes, Videos oder Tons</translation>
    </message>
    <message>
        <source>a piece of text with no meaning of its own, for styling</source>
        <translation>ein Stück Text ohne eigene Bedeutung, zum Gestalten</translation>
    </message>
    <message>
        <source>text of strong importance</source>
        <translation>Text von großer Wichtigkeit</translation>
    </message>
    <message>
        <source>a stylesheet in the page</source>
        <translation>ein Stylesheet in der Seite</translation>
    </message>
    <message>
        <source>a subscript</source>
        <translation>ein tiefgestellter Text</translation>
    </message>
    <message>
        <source>the caption of a details section, which opens it</source>
        <translation>die Beschriftung eines details-Abschnitts, die ihn öffnet</translation>
    </message>
    <message>
        <source>a superscript</source>
        <translation>ein hochgestellter Text</translation>
    </message>
    <message>
        <source>a vector drawing in SVG</source>
        <translation>eine Vektorgrafik in SVG</translation>
    </message>
    <message>
        <source>a table of rows and columns</source>
        <translation>eine Tabelle aus Zeilen und Spalten</translation>
    </message>
    <message>
        <source>the body rows of a table</source>
        <translation>die Zeilen des Tabellenkörpers</translation>
    </message>
    <message>
        <source>a cell of a table</source>
        <translation>eine Zelle einer Tabelle</translation>
    </message>
    <message>
        <source>markup kept for scripts to copy, not shown</source>
        <translation>Markup, das für Skripte zum Kopieren bereitliegt, nicht gezeigt</translation>
    </message>
    <message>
        <source>a box for several lines of text</source>
        <translation>ein Feld für mehrere Zeilen Text</translation>
    </message>
    <message>
        <source>the footer rows of a table</source>
        <translation>die Fußzeilen einer Tabelle</translation>
    </message>
    <message>
        <source>a header cell of a table</source>
        <translation>eine Kopfzelle einer Tabelle</translation>
    </message>
    <message>
        <source>the header rows of a table</source>
        <translation>die Kopfzeilen einer Tabelle</translation>
    </message>
    <message>
        <source>a date or time machines can read</source>
        <translation>ein maschinenlesbares Datum oder eine Uhrzeit</translation>
    </message>
    <message>
        <source>the title of the page, shown in the browser&apos;s tab</source>
        <translation>der Titel der Seite, im Tab des Browsers gezeigt</translation>
    </message>
    <message>
        <source>a row of a table</source>
        <translation>eine Zeile einer Tabelle</translation>
    </message>
    <message>
        <source>subtitles or captions for a video or sound</source>
        <translation>Untertitel für ein Video oder einen Ton</translation>
    </message>
    <message>
        <source>text marked without words, underlined</source>
        <translation>ohne Worte markierter Text, unterstrichen</translation>
    </message>
    <message>
        <source>a list of items in no order</source>
        <translation>eine Liste von Einträgen ohne Reihenfolge</translation>
    </message>
    <message>
        <source>a variable in mathematics or programming</source>
        <translation>eine Variable in Mathematik oder Programmierung</translation>
    </message>
    <message>
        <source>a video player</source>
        <translation>ein Videoplayer</translation>
    </message>
    <message>
        <source>a place a long word may break</source>
        <translation>eine Stelle, an der ein langes Wort umbrechen darf</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>quelm: an editor for hand-written HTML pages.</source>
        <translation>quelm: ein Editor für handgeschriebene HTML-Seiten.</translation>
    </message>
    <message>
        <source>Start without the splash window.</source>
        <translation>Ohne Startbild starten.</translation>
    </message>
    <message>
        <source>Documents to open.</source>
        <translation>Zu öffnende Dokumente.</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>The folder for copies of your changes was not a folder of yours. What stood in its place was not opened; it was moved aside to %1, and a new folder made.</source>
        <translation>Der Ordner für die Kopien Ihrer Änderungen gehörte nicht Ihnen. Was an seiner Stelle lag, wurde nicht geöffnet, sondern nach %1 verschoben, und ein neuer Ordner wurde angelegt.</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Copies of your changes for recovery after a crash cannot be kept:
%1

quelm works on without them, and tries again; you are told when they are kept again.</source>
        <translation>Kopien Ihrer Änderungen für die Wiederherstellung nach einem Absturz können nicht angelegt werden:
%1

quelm arbeitet ohne sie weiter und versucht es erneut; Sie erfahren es, sobald sie wieder angelegt werden.</translation>
    </message>
    <message>
        <source>Copies of your changes for recovery after a crash are kept again.</source>
        <translation>Kopien Ihrer Änderungen für die Wiederherstellung nach einem Absturz werden wieder angelegt.</translation>
    </message>
</context>
<context>
    <name>MenuItemsDialog</name>
    <message>
        <source>Menu Items</source>
        <translation>Menu Items</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Find in Files</source>
        <translation>In Dateien suchen</translation>
    </message>
    <message>
        <source>Check Page</source>
        <translation>Seite prüfen</translation>
    </message>
    <message>
        <source>Complete Name</source>
        <translation>Namen vervollständigen</translation>
    </message>
    <message>
        <source>Go to Matching Tag</source>
        <translation>Zum passenden Tag springen</translation>
    </message>
    <message>
        <source>Highlight HTML</source>
        <translation>HTML hervorheben</translation>
    </message>
    <message>
        <source>Line Numbers</source>
        <translation>Zeilennummern</translation>
    </message>
    <message>
        <source>Close Tags</source>
        <translation>Tags schließen</translation>
    </message>
    <message>
        <source>Complete Names</source>
        <translation>Namen ergänzen</translation>
    </message>
    <message>
        <source>Match Tags</source>
        <translation>Tag-Paare zeigen</translation>
    </message>
    <message>
        <source>&amp;Reopen with Encoding</source>
        <translation>Mit &amp;Kodierung neu öffnen</translation>
    </message>
    <message>
        <source>Save with &amp;Encoding</source>
        <translation>Mit Ko&amp;dierung speichern</translation>
    </message>
    <message>
        <source>HTML Page</source>
        <translation>HTML-Seite</translation>
    </message>
    <message>
        <source>Add End Tags</source>
        <translation>End-Tags anfügen</translation>
    </message>
    <message>
        <source>Lower-Case Markup</source>
        <translation>Markup in Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Find Selection</source>
        <translation>Auswahl suchen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Go to Line...</source>
        <translation>Gehe zu Zeile...</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Normale Größe</translation>
    </message>
    <message>
        <source>Auto-Indent</source>
        <translation>Automatisch einrücken</translation>
    </message>
    <message>
        <source>Toggle Comment</source>
        <translation>Kommentar ein/aus</translation>
    </message>
    <message>
        <source>Reopen Documents at Start</source>
        <translation>Dokumente beim Start wieder öffnen</translation>
    </message>
    <message>
        <source>Windows as Tabs</source>
        <translation>Fenster als Tabs</translation>
    </message>
    <message>
        <source>Folding</source>
        <translation>Faltung</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Falten</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>Entfalten</translation>
    </message>
    <message>
        <source>Fold All</source>
        <translation>Alles falten</translation>
    </message>
    <message>
        <source>Unfold All</source>
        <translation>Alles entfalten</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Time/Date</source>
        <translation>Time/Date</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Authorship</source>
        <translation>Authorship</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Date sample</source>
        <translation>Datumsbeispiel</translation>
    </message>
    <message>
        <source>Time sample</source>
        <translation>Zeitbeispiel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Font Control</source>
        <translation>Font Control</translation>
    </message>
    <message>
        <source>&amp;Fonts</source>
        <translation>&amp;Fonts</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Viewer</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Company Name</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <source>&lt;%1&gt; has an attribute no HTML knows: &quot;%2&quot;</source>
        <translation>&lt;%1&gt; hat ein Attribut, das kein HTML kennt: „%2“</translation>
    </message>
    <message>
        <source>&lt;A&gt; link has no text to read</source>
        <translation>Der Verweis &lt;A&gt; hat keinen lesbaren Text</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is obsolete in today&apos;s HTML: use %2</source>
        <translation>&lt;%1&gt; ist im heutigen HTML veraltet: verwenden Sie %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has the obsolete attribute &quot;%2&quot;: use %3</source>
        <translation>&lt;%1&gt; hat das veraltete Attribut „%2“: verwenden Sie %3</translation>
    </message>
    <message>
        <source>&lt;%1&gt;: the value of &quot;%2&quot; has a blank in it and needs quotes around it</source>
        <translation>&lt;%1&gt;: der Wert von „%2“ enthält ein Leerzeichen und braucht Anführungszeichen</translation>
    </message>
    <message>
        <source>&lt;%1&gt;: &quot;%2&quot; is not a role of ARIA</source>
        <translation>&lt;%1&gt;: „%2“ ist keine Rolle von ARIA</translation>
    </message>
    <message>
        <source>&lt;%1&gt;: &quot;%3&quot; is not a value the attribute &quot;%2&quot; takes</source>
        <translation>&lt;%1&gt;: „%3“ ist kein Wert, den das Attribut „%2“ annimmt</translation>
    </message>
    <message>
        <source>&lt;%1&gt; links to &quot;#%2&quot;, an id no element of the page has</source>
        <translation>&lt;%1&gt; verweist auf „#%2“, eine ID, die kein Element der Seite hat</translation>
    </message>
    <message>
        <source>&lt;%1&gt;: %2=&quot;%3&quot; names an id no element of the page has</source>
        <translation>&lt;%1&gt;: %2=&quot;%3&quot; nennt eine ID, die kein Element der Seite hat</translation>
    </message>
    <message>
        <source>the markup here is not as HTML would have it</source>
        <translation>das Markup hier ist nicht so, wie HTML es verlangt</translation>
    </message>
    <message>
        <source>%1 is not an element of the HTML this page is written in</source>
        <translation>%1 ist kein Element des HTML, in dem diese Seite geschrieben ist</translation>
    </message>
    <message>
        <source>%1 is one browser&apos;s own element, not one of HTML</source>
        <translation>%1 ist ein eigenes Element eines Browsers, keines von HTML</translation>
    </message>
    <message>
        <source>%1 is obsolete: use %2</source>
        <translation>%1 ist veraltet: verwenden Sie %2</translation>
    </message>
    <message>
        <source>%1 is obsolete in today&apos;s HTML</source>
        <translation>%1 ist im heutigen HTML veraltet</translation>
    </message>
    <message>
        <source>%1 is not part of %2</source>
        <translation>%1 gehört nicht zu %2</translation>
    </message>
    <message>
        <source>%1 is not allowed here</source>
        <translation>%1 ist hier nicht erlaubt</translation>
    </message>
    <message>
        <source>%1 closes nothing open here</source>
        <translation>%1 schließt hier nichts, was offen ist</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; does not close the element opened last: tags crossed, or one left open</source>
        <translation>&lt;/%1&gt; schließt nicht das zuletzt geöffnete Element: Tags überkreuzt oder eines offen gelassen</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes nothing open here</source>
        <translation>&lt;/%1&gt; schließt hier nichts, was offen ist</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes nothing open inside &lt;%2&gt;</source>
        <translation>&lt;/%1&gt; schließt innerhalb von &lt;%2&gt; nichts, was offen ist</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; is missing: the element is not closed</source>
        <translation>&lt;/%1&gt; fehlt: das Element ist nicht geschlossen</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; is missing before %2</source>
        <translation>&lt;/%1&gt; fehlt vor %2</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; is left out, which is allowed</source>
        <translation>&lt;/%1&gt; ist weggelassen, was erlaubt ist</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is missing before this</source>
        <translation>&lt;%1&gt; fehlt vor dieser Stelle</translation>
    </message>
    <message>
        <source>&lt;%1&gt; stands where &lt;/%2&gt; was probably meant</source>
        <translation>&lt;%1&gt; steht, wo wohl &lt;/%2&gt; gemeint war</translation>
    </message>
    <message>
        <source>%1 stands where %2 is meant</source>
        <translation>%1 steht, wo %2 gemeint ist</translation>
    </message>
    <message>
        <source>%1 is not allowed here (%2 perhaps)</source>
        <translation>%1 ist hier nicht erlaubt (vielleicht %2)</translation>
    </message>
    <message>
        <source>%1 is not allowed here; only %2 is</source>
        <translation>%1 ist hier nicht erlaubt, nur %2</translation>
    </message>
    <message>
        <source>%1 is not allowed inside &lt;%2&gt;</source>
        <translation>%1 ist innerhalb von &lt;%2&gt; nicht erlaubt</translation>
    </message>
    <message>
        <source>%1 cannot be inside another of its kind</source>
        <translation>%1 kann nicht in einem anderen seiner Art stehen</translation>
    </message>
    <message>
        <source>%1 should not be inside another of its kind</source>
        <translation>%1 sollte nicht in einem anderen seiner Art stehen</translation>
    </message>
    <message>
        <source>%1 inside another of its kind emphasises nothing more</source>
        <translation>%1 in einem anderen seiner Art hebt nichts weiter hervor</translation>
    </message>
    <message>
        <source>%1 inside another %1: perhaps one is not closed</source>
        <translation>%1 in einem anderen %1: vielleicht ist eines nicht geschlossen</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 steht mehr als einmal da</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is given more than once inside &lt;%2&gt;</source>
        <translation>&lt;%1&gt; steht innerhalb von &lt;%2&gt; mehr als einmal</translation>
    </message>
    <message>
        <source>%1 must be empty, or it is not closed</source>
        <translation>%1 muss leer sein, oder es ist nicht geschlossen</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>there is text or markup after the end of the body</source>
        <translation>nach dem Ende des Body steht noch Text oder Markup</translation>
    </message>
    <message>
        <source>%1 is given twice: a page has one</source>
        <translation>%1 steht zweimal da: eine Seite hat eines</translation>
    </message>
    <message>
        <source>%1 is outside %2: a browser that shows frames does not show it</source>
        <translation>%1 steht außerhalb von %2: ein Browser, der Frames zeigt, zeigt es nicht</translation>
    </message>
    <message>
        <source>%1 stands in the body; it belongs in the head</source>
        <translation>%1 steht im Body; es gehört in den Head</translation>
    </message>
    <message>
        <source>the page has no %1</source>
        <translation>die Seite hat kein %1</translation>
    </message>
    <message>
        <source>&lt;%1&gt; began here</source>
        <translation>&lt;%1&gt; begann hier</translation>
    </message>
    <message>
        <source>%1 is a custom element</source>
        <translation>%1 ist ein eigenes Element (Custom Element)</translation>
    </message>
    <message>
        <source>the page ends inside %1</source>
        <translation>die Seite endet innerhalb von %1</translation>
    </message>
    <message>
        <source>the page ends inside the tag %1</source>
        <translation>die Seite endet innerhalb des Tags %1</translation>
    </message>
    <message>
        <source>%1 is missing its &quot;&gt;&quot;</source>
        <translation>bei %1 fehlt das „&gt;“</translation>
    </message>
    <message>
        <source>&quot;&lt;/&quot; and a letter cannot stand in a script or a style: write &lt;\/</source>
        <translation>„&lt;/“ und ein Buchstabe dürfen nicht in einem Skript oder Stil stehen: schreiben Sie &lt;\/</translation>
    </message>
    <message>
        <source>%1 cannot have the attribute &quot;%2&quot; in %3</source>
        <translation>%1 kann in %3 das Attribut „%2“ nicht haben</translation>
    </message>
    <message>
        <source>%1 has the attribute &quot;%2&quot;, which is one browser&apos;s own, not HTML&apos;s</source>
        <translation>%1 hat das Attribut „%2“, das ein eigenes eines Browsers ist, keines von HTML</translation>
    </message>
    <message>
        <source>%1 has the value &quot;%2&quot;, which is one browser&apos;s own, not HTML&apos;s</source>
        <translation>%1 hat den Wert „%2“, der ein eigener eines Browsers ist, keiner von HTML</translation>
    </message>
    <message>
        <source>%1: &quot;%3&quot; is not a value the attribute &quot;%2&quot; takes</source>
        <translation>%1: „%3“ ist kein Wert, den das Attribut „%2“ annimmt</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; must be in lower case in XHTML</source>
        <translation>%1: der Wert „%2“ muss in XHTML kleingeschrieben sein</translation>
    </message>
    <message>
        <source>%1 is a custom element, which cannot have the attribute &quot;%2&quot;</source>
        <translation>%1 ist ein eigenes Element, das das Attribut „%2“ nicht haben kann</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be the name of an attribute</source>
        <translation>%1: „%2“ kann nicht der Name eines Attributs sein</translation>
    </message>
    <message>
        <source>%1: the attribute &quot;%2&quot; needs a value</source>
        <translation>%1: das Attribut „%2“ braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 needs the attribute &quot;%2&quot;</source>
        <translation>%1 braucht das Attribut „%2“</translation>
    </message>
    <message>
        <source>%1 has the attribute &quot;%2&quot; more than once</source>
        <translation>%1 hat das Attribut „%2“ mehr als einmal</translation>
    </message>
    <message>
        <source>%1: a value&apos;s closing quote is missing</source>
        <translation>%1: bei einem Wert fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; has no quotes around it</source>
        <translation>der Wert von „%1“ steht nicht in Anführungszeichen</translation>
    </message>
    <message>
        <source>a value&apos;s quote seems to be missing</source>
        <translation>bei einem Wert scheint ein Anführungszeichen zu fehlen</translation>
    </message>
    <message>
        <source>%1 has a quote too many, or one out of place</source>
        <translation>%1 hat ein Anführungszeichen zu viel oder eines an falscher Stelle</translation>
    </message>
    <message>
        <source>%1 has an &quot;=&quot; where an attribute&apos;s name should be</source>
        <translation>%1 hat ein „=“, wo der Name eines Attributs stehen sollte</translation>
    </message>
    <message>
        <source>%1: the id &quot;%2&quot; is given to another element too</source>
        <translation>%1: die ID „%2“ hat auch ein anderes Element</translation>
    </message>
    <message>
        <source>%1 has an id and a name that differ; they should agree</source>
        <translation>%1 hat eine ID und einen Namen, die sich unterscheiden; sie sollten übereinstimmen</translation>
    </message>
    <message>
        <source>%1 has a name that cannot be an id too</source>
        <translation>%1 hat einen Namen, der nicht zugleich eine ID sein kann</translation>
    </message>
    <message>
        <source>%1: the id &quot;%2&quot; is written as only XML writes ids</source>
        <translation>%1: die ID „%2“ ist geschrieben, wie nur XML IDs schreibt</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has the obsolete attribute &quot;%2&quot;: describe the table in its caption</source>
        <translation>&lt;%1&gt; hat das veraltete Attribut „%2“: beschreiben Sie die Tabelle in ihrer Beschriftung</translation>
    </message>
    <message>
        <source>%1 has an address with a character that must be escaped (a space is written %20)</source>
        <translation>%1 hat eine Adresse mit einem Zeichen, das maskiert werden muss (ein Leerzeichen schreibt man %20)</translation>
    </message>
    <message>
        <source>%1 has an address with a blank in it (a space is written %20)</source>
        <translation>%1 hat eine Adresse mit einem Leerzeichen darin (ein Leerzeichen schreibt man %20)</translation>
    </message>
    <message>
        <source>%1 has an address broken over two lines</source>
        <translation>%1 hat eine Adresse, die über zwei Zeilen umbrochen ist</translation>
    </message>
    <message>
        <source>%1 has an address with a &quot;\&quot; in it: addresses use &quot;/&quot;</source>
        <translation>%1 hat eine Adresse mit einem „\“ darin: Adressen verwenden „/“</translation>
    </message>
    <message>
        <source>%1 uses a map on the server: a map in the page serves every reader</source>
        <translation>%1 verwendet eine Karte auf dem Server: eine Karte in der Seite dient jedem Leser</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no character reference: an &quot;&amp;&quot; of its own is written &amp;amp;</source>
        <translation>„%1“ ist keine Zeichenreferenz: ein alleinstehendes „&amp;“ schreibt man &amp;amp;</translation>
    </message>
    <message>
        <source>an &quot;&amp;&quot; of its own is written &amp;amp;</source>
        <translation>ein alleinstehendes „&amp;“ schreibt man &amp;amp;</translation>
    </message>
    <message>
        <source>the character reference &quot;%1&quot; does not end in &quot;;&quot;</source>
        <translation>die Zeichenreferenz „%1“ endet nicht auf „;“</translation>
    </message>
    <message>
        <source>&amp;apos; is known only in XHTML: write &amp;#39;</source>
        <translation>&amp;apos; kennt nur XHTML: schreiben Sie &amp;#39;</translation>
    </message>
    <message>
        <source>%1 has a character reference, %2, to no character</source>
        <translation>%1 hat eine Zeichenreferenz, %2, auf kein Zeichen</translation>
    </message>
    <message>
        <source>%1 has a control character (code %2) that HTML does not allow</source>
        <translation>%1 hat ein Steuerzeichen (Code %2), das HTML nicht erlaubt</translation>
    </message>
    <message>
        <source>%1 has a character (code %2) of one computer&apos;s code page: write it as a reference</source>
        <translation>%1 hat ein Zeichen (Code %2) aus der Codepage eines Computers: schreiben Sie es als Referenz</translation>
    </message>
    <message>
        <source>%1 has bytes that are not UTF-8 (code %2)</source>
        <translation>%1 hat Bytes, die kein UTF-8 sind (Code %2)</translation>
    </message>
    <message>
        <source>%1 has half a UTF-16 pair (code %2)</source>
        <translation>%1 hat ein halbes UTF-16-Paar (Code %2)</translation>
    </message>
    <message>
        <source>a character reference to U+%1, the second half of a pair, without the first</source>
        <translation>eine Zeichenreferenz auf U+%1, die zweite Hälfte eines Paares, ohne die erste</translation>
    </message>
    <message>
        <source>a character reference to U+%1, the first half of a pair, without the second</source>
        <translation>eine Zeichenreferenz auf U+%1, die erste Hälfte eines Paares, ohne die zweite</translation>
    </message>
    <message>
        <source>the character references to U+%1 and U+%2 make no character</source>
        <translation>die Zeichenreferenzen auf U+%1 und U+%2 ergeben kein Zeichen</translation>
    </message>
    <message>
        <source>the page is said to be in %1 but is written in %2</source>
        <translation>die Seite gibt %1 an, ist aber in %2 geschrieben</translation>
    </message>
    <message>
        <source>the page does not say which encoding it is written in</source>
        <translation>die Seite sagt nicht, in welcher Kodierung sie geschrieben ist</translation>
    </message>
    <message>
        <source>a comment has &quot;--&quot; inside it</source>
        <translation>ein Kommentar enthält „--“</translation>
    </message>
    <message>
        <source>a comment lacks a hyphen: write &lt;!-- ... --&gt;</source>
        <translation>einem Kommentar fehlt ein Bindestrich: schreiben Sie &lt;!-- ... --&gt;</translation>
    </message>
    <message>
        <source>a comment is not closed: it runs to the page&apos;s end</source>
        <translation>ein Kommentar ist nicht geschlossen: er reicht bis zum Ende der Seite</translation>
    </message>
    <message>
        <source>the &lt;!DOCTYPE&gt; is not one of any HTML</source>
        <translation>das &lt;!DOCTYPE&gt; gehört zu keinem HTML</translation>
    </message>
    <message>
        <source>the &lt;!DOCTYPE&gt; must come before every element</source>
        <translation>das &lt;!DOCTYPE&gt; muss vor jedem Element stehen</translation>
    </message>
    <message>
        <source>the page has no &lt;!DOCTYPE&gt;</source>
        <translation>die Seite hat kein &lt;!DOCTYPE&gt;</translation>
    </message>
    <message>
        <source>the XML declaration must come first, before blanks</source>
        <translation>die XML-Deklaration muss ganz am Anfang stehen, vor Leerzeichen</translation>
    </message>
    <message>
        <source>the page begins with an XML declaration</source>
        <translation>die Seite beginnt mit einer XML-Deklaration</translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot; text for readers who cannot see it</source>
        <translation>%1 hat keinen „%2“-Text für Leser, die es nicht sehen können</translation>
    </message>
    <message>
        <source>%1: its &quot;%2&quot; text is a file name, which tells a reader nothing</source>
        <translation>%1: sein „%2“-Text ist ein Dateiname, der einem Leser nichts sagt</translation>
    </message>
    <message>
        <source>%1: its &quot;%2&quot; text is a file size, which tells a reader nothing</source>
        <translation>%1: sein „%2“-Text ist eine Dateigröße, die einem Leser nichts sagt</translation>
    </message>
    <message>
        <source>%1: its &quot;%2&quot; text is a placeholder, which tells a reader nothing</source>
        <translation>%1: sein „%2“-Text ist ein Platzhalter, der einem Leser nichts sagt</translation>
    </message>
    <message>
        <source>%1: its &quot;%2&quot; text is too long for a short description</source>
        <translation>%1: sein „%2“-Text ist zu lang für eine kurze Beschreibung</translation>
    </message>
    <message>
        <source>%1, a button, has no &quot;%2&quot; text for readers who cannot see it</source>
        <translation>%1, eine Schaltfläche, hat keinen „%2“-Text für Leser, die es nicht sehen können</translation>
    </message>
    <message>
        <source>%1 has nothing inside it for where it cannot run</source>
        <translation>%1 enthält nichts für dort, wo es nicht laufen kann</translation>
    </message>
    <message>
        <source>%1 has nothing inside it for where it cannot be shown</source>
        <translation>%1 enthält nichts für dort, wo es nicht gezeigt werden kann</translation>
    </message>
    <message>
        <source>a map on the server needs the same links in text beside it</source>
        <translation>eine Karte auf dem Server braucht dieselben Verweise als Text daneben</translation>
    </message>
    <message>
        <source>a heading skips a level</source>
        <translation>eine Überschrift überspringt eine Ebene</translation>
    </message>
    <message>
        <source>%1 has no header cells (%2) for its rows and columns</source>
        <translation>%1 hat keine Kopfzellen (%2) für ihre Zeilen und Spalten</translation>
    </message>
    <message>
        <source>%1 has no header cell (%2) for a column</source>
        <translation>%1 hat keine Kopfzelle (%2) für eine Spalte</translation>
    </message>
    <message>
        <source>%1 has no header cell (%2) for a row</source>
        <translation>%1 hat keine Kopfzelle (%2) für eine Zeile</translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot; to say what it shows</source>
        <translation>%1 hat kein „%2“, das sagt, was es zeigt</translation>
    </message>
    <message>
        <source>%1: its &quot;%2&quot; is empty</source>
        <translation>%1: sein „%2“ ist leer</translation>
    </message>
    <message>
        <source>%1: its &quot;%2&quot; is only blanks</source>
        <translation>%1: sein „%2“ besteht nur aus Leerzeichen</translation>
    </message>
</context>
<context>
    <name>PageCheckWindow</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Page Check</source>
        <translation>Seitenprüfung</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>This document was read from rich-text source: Check Page reads HTML pages.</source>
        <translation>Dieses Dokument wurde aus Rich-Text-Quelltext gelesen: „Seite prüfen“ liest HTML-Seiten.</translation>
    </message>
    <message>
        <source>The page could not be checked: the checker stopped.</source>
        <translation>Die Seite konnte nicht geprüft werden: Die Prüfung brach ab.</translation>
    </message>
    <message>
        <source>The check was given up.</source>
        <translation>Die Prüfung wurde aufgegeben.</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Keine Probleme gefunden</translation>
    </message>
    <message>
        <source>1 problem found</source>
        <translation>1 Problem gefunden</translation>
    </message>
    <message>
        <source>%1 problems found</source>
        <translation>%1 Probleme gefunden</translation>
    </message>
    <message>
        <source> (the first %1 are listed)</source>
        <translation> (die ersten %1 sind aufgeführt)</translation>
    </message>
    <message>
        <source>The text has changed since the check.</source>
        <translation>Der Text hat sich seit der Prüfung geändert.</translation>
    </message>
    <message>
        <source>Checking %1: %2%</source>
        <translation>Prüfe %1: %2 %</translation>
    </message>
    <message>
        <source>The check was given up: the text changed.</source>
        <translation>Die Prüfung wurde aufgegeben: Der Text hat sich geändert.</translation>
    </message>
    <message>
        <source>The text has changed</source>
        <translation>Der Text hat sich geändert</translation>
    </message>
    <message>
        <source>The page could not be checked: the check took longer than it may (a tag with a great many attributes can make it so), and was stopped.</source>
        <translation>Die Seite konnte nicht geprüft werden: Die Prüfung dauerte länger als erlaubt (ein Tag mit sehr vielen Attributen kann das bewirken) und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The page could not be checked: it nests elements more deeply than the check can follow.</source>
        <translation>Die Seite konnte nicht geprüft werden: Sie verschachtelt Elemente tiefer, als die Prüfung folgen kann.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Page Check - %1</source>
        <translation>Seitenprüfung - %1</translation>
    </message>
    <message>
        <source>No document is open.</source>
        <translation>Kein Dokument ist geöffnet.</translation>
    </message>
    <message>
        <source>Checking %1</source>
        <translation>Prüfe %1</translation>
    </message>
    <message>
        <source>This document has not been checked: Edit &gt; Check Page (F7) checks it.</source>
        <translation>Dieses Dokument wurde noch nicht geprüft: Bearbeiten &gt; Seite prüfen (F7) prüft es.</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Done</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The pattern cannot be used: %1 (at %2)</source>
        <translation>Das Muster ist nicht verwendbar: %1 (an Stelle %2)</translation>
    </message>
</context>
<context>
    <name>RecoverDialog</name>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Damaged, kept aside: %1</source>
        <translation>Beschädigt, beiseitegelegt: %1</translation>
    </message>
    <message>
        <source>The file changed on disk since</source>
        <translation>Die Datei wurde seither auf der Platte geändert</translation>
    </message>
    <message>
        <source>Its last changes cannot be read</source>
        <translation>Ihre letzten Änderungen sind nicht lesbar</translation>
    </message>
    <message>
        <source>Recover Documents</source>
        <translation>Dokumente wiederherstellen</translation>
    </message>
    <message>
        <source>quelm ended without closing these documents. Their last changes were kept:</source>
        <translation>quelm wurde beendet, ohne diese Dokumente zu schließen. Ihre letzten Änderungen wurden aufbewahrt:</translation>
    </message>
    <message>
        <source>Documents to recover</source>
        <translation>Wiederherzustellende Dokumente</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Last change</source>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message numerus="yes">
        <source>%n older copies are kept for a later start.</source>
        <translation>
            <numerusform>%n ältere Kopie wird für einen späteren Start aufbewahrt.</numerusform>
            <numerusform>%n ältere Kopien werden für einen späteren Start aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>The last changes of these documents could not be read; they were recovered as they were before them:

%1</source>
        <translation>Die letzten Änderungen dieser Dokumente waren nicht lesbar; sie wurden im Stand davor wiederhergestellt:

%1</translation>
    </message>
    <message>
        <source>These copies could not be recovered; they are kept in %1:

%2</source>
        <translation>Diese Kopien ließen sich nicht wiederherstellen; sie liegen in %1:

%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: every change is where it was made.</source>
        <translation>%1: Jede Änderung steht dort, wo sie gemacht wurde.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n changes were made where the file has changed since; they were put near where they were made.</source>
        <translation>
            <numerusform>%1: %n Änderung wurde dort gemacht, wo sich die Datei inzwischen geändert hat; sie wurde nahe der Stelle eingefügt, an der sie gemacht wurde.</numerusform>
            <numerusform>%1: %n Änderungen wurden dort gemacht, wo sich die Datei inzwischen geändert hat; sie wurden nahe der Stelle eingefügt, an der sie gemacht wurden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The files of these documents changed since their last changes were made, or went. The changes were put back on the files as they are now; look over the text before you save it:

%1</source>
        <translation>Die Dateien dieser Dokumente haben sich seit ihren letzten Änderungen geändert oder sind verschwunden. Die Änderungen wurden auf die Dateien in ihrem jetzigen Stand angewandt; sehen Sie den Text durch, bevor Sie ihn speichern:

%1</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ScintillaView</name>
    <message>
        <source>Document text</source>
        <translation>Text des Dokuments</translation>
    </message>
</context>
<context>
    <name>SearchChoices</name>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß/klein beachten</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>Regulärer Ausdruc&amp;k</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>These documents open when quelm ended are no longer there, and were left out:
%1</source>
        <translation>Diese Dokumente, die beim Beenden von quelm offen waren, sind nicht mehr da und wurden ausgelassen:
%1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a settings file</source>
        <translation>sie ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>1 line could not be read</source>
        <translation>1 Zeile war nicht lesbar</translation>
    </message>
    <message>
        <source>%1 lines could not be read</source>
        <translation>%1 Zeilen waren nicht lesbar</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used (%2). quelm starts with its default settings.</source>
        <translation>Die Einstellungsdatei %1 kann nicht verwendet werden (%2). quelm startet mit seinen Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used (%2). quelm starts with its default settings; the old file is kept as %3.</source>
        <translation>Die Einstellungsdatei %1 kann nicht verwendet werden (%2). quelm startet mit seinen Standardeinstellungen; die alte Datei ist als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in %1: %2. They stay as you set them while quelm runs, and are saved with a later change when they can be.</source>
        <translation>Ihre Einstellungen konnten nicht in %1 gespeichert werden: %2. Sie bleiben, wie Sie sie gesetzt haben, solange quelm läuft, und werden mit einer späteren Änderung gespeichert, sobald das möglich ist.</translation>
    </message>
    <message>
        <source>another quelm is writing it</source>
        <translation>ein anderes quelm schreibt sie</translation>
    </message>
    <message>
        <source>its lock cannot be made</source>
        <translation>ihre Sperre kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it cannot be read or kept aside</source>
        <translation>sie kann weder gelesen noch beiseitegelegt werden</translation>
    </message>
</context>
<context>
    <name>SpanView</name>
    <message>
        <source>Document text</source>
        <translation>Text des Dokuments</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>by the quelm authors</source>
        <translation>von den Autoren von quelm</translation>
    </message>
    <message>
        <source>quelm logo</source>
        <translation>quelm-Logo</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>You Must Open or Create a New Document First!</source>
        <translation>You Must Open or Create a New Document First!</translation>
    </message>
</context>
<context>
    <name>ToolbarsDialog</name>
    <message>
        <source>Toolbars</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>bookmarks</name>
    <message>
        <source>Save the document in a file first: a file bookmark is a place in a file.</source>
        <translation>Speichern Sie das Dokument zuerst in einer Datei: Ein Datei-Lesezeichen ist eine Stelle in einer Datei.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Please Define the Viewer in the Option Menu</source>
        <translation>Please Define the Viewer in the Option Menu</translation>
    </message>
    <message>
        <source>Can&apos;t start the viewer %1
%2</source>
        <translation>Der Viewer %1 kann nicht gestartet werden
%2</translation>
    </message>
</context>
<context>
    <name>bookmarks::BookmarksWindow</name>
    <message>
        <source>File Bookmarks</source>
        <translation>Datei-Lesezeichen</translation>
    </message>
    <message>
        <source>Url Bookmarks</source>
        <translation>URL-Lesezeichen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>diskfile</name>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>This is not a file but a pipe, a device or a socket.</source>
        <translation>Dies ist keine Datei, sondern eine Pipe, ein Gerät oder ein Socket.</translation>
    </message>
    <message>
        <source>The file has to be rewritten in place, and no copy of its old content could be kept in %1 first (%2), so it was left as it was.</source>
        <translation>Die Datei muss an Ort und Stelle neu geschrieben werden, und zuvor ließ sich keine Kopie ihres alten Inhalts in %1 anlegen (%2); sie blieb daher, wie sie war.</translation>
    </message>
    <message>
        <source>The old content is kept in %1.</source>
        <translation>Der alte Inhalt liegt in %1.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The file is too large (%1 MB); the editor takes files up to %2 MB.</source>
        <translation>Die Datei ist zu groß (%1 MB); der Editor nimmt Dateien bis %2 MB.</translation>
    </message>
    <message>
        <source>over %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>Another file has taken its place since; it was left as it is.</source>
        <translation>Inzwischen steht eine andere Datei an ihrer Stelle; sie blieb, wie sie ist.</translation>
    </message>
    <message>
        <source>The file has to be rewritten in place, and no copy of its old content could be kept first (%1), so it was left as it was.</source>
        <translation>Die Datei muss an Ort und Stelle neu geschrieben werden, und vorher konnte keine Kopie ihres alten Inhalts aufbewahrt werden (%1); sie blieb daher, wie sie war.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
</context>
</TS>
