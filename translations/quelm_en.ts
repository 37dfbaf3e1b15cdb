<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>About</name>
    <message>
        <source>quelm %1 © 2026 The quelm authors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CharacterWizard</name>
    <message>
        <source>Special Charactor Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Must Open or Create a New Document First!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourWizard</name>
    <message>
        <source>Color Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all viewer support all colors.  Custom colors will be viewed according to your video setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is some text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompletionList</name>
    <message>
        <source>Completions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>This is not a text file: it holds binary data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quelm does not know the encoding %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentMenus</name>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Palettes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentWindow</name>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rich text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed line breaks: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving writes every line break as %1, the kind most lines have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text in [%1] has changed.<byte value="xd"/>
Do you want to save the changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML of the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line and column</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileOps</name>
    <message>
        <source>&amp;Put Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Leave It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content could not be put back: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The content from before that save is kept in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reload it? Edit &gt; Undo brings this text back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep This Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character “%1” (U+%2) on line %3, column %4 cannot be written in %5, this file&apos;s encoding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the file in UTF-8, which holds every character, or keep its encoding and write such characters as character references (&amp;#%1;)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save in &amp;UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Character &amp;References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite it with this text, or reload it? After reloading, Edit &gt; Undo brings this text back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Over It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lines of %1 end in more than one way (%2). Saving writes every line break as %3, the kind most lines have.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file [%1] has been changed by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quelm was stopped while it was saving [%1]: the file may hold only part of the new text.<byte value="xd"/>
Put back the content it had before that save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file [%1] is no longer there: another program deleted it or moved it away.<byte value="xd"/>
Save this text there again, or under another name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file [%1] is read-only.<byte value="xd"/>
Save this text over it all the same? It stays read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t save file: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wra&amp;p around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In &amp;selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd What:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find What:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the last search or replacement found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Must Open or Create a New Document First!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Went on from the end of the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Went on from the start of the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindInFilesDialog</name>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File types:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-fol&amp;ders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;older:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;types:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the search has come</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type what to find.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file searched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files searched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2; %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 skipped (binary, special, unreadable or too large)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching... </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderLists</name>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormActionDialog</name>
    <message>
        <source>Enter other Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter in URL (ex. webmaster@example.com)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter in URL Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormWizard</name>
    <message>
        <source>Form Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select ACTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action is form submision, the way the document will be handled.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get - When the submit button is pressed, the contents of the form will be assembled into a query URL that looks like this:  action?name=value&amp;name=value&amp;name=value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post - The contents of the form are encoded exactly as the GET method, but rather than appending them to the URL specified by the form&apos;s Action, the contents are sent in a data block as part of the POST operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Information Types.  Radio is Radio buttons, Checkbox is Checkboxes and Text Area is Areas such as comments, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a type and fill out the information prompted.  Choose as many times as needed.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the form you assembled?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Must Open or Create a New Document First!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameStatusBar</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoToLine</name>
    <message>
        <source>Line (1 to %1), or line:column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a line: type a line number from 1 to %2, or a line and a column as 12:5.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>quelm Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you&apos;re looking for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageWizard</name>
    <message>
        <source>Image Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Picture.  It must be a Gif or a JPEG </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Alternate Text for your Image.  If you leave this blank then the default [IMAGE] will show up in place of your image, when viewed with a viewer that does not support images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alignment is for the text that is shown with the image.  Top is align the text at top.  Bottom is align the text at the bottom.  Center is align the text in the center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter in a Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Must Open or Create a New Document First!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>The program does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a program that can be run.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LivingHtml</name>
    <message>
        <source>abbr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object or embed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS font properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS font-size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS animations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS text-align or margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS font and color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iframe or CSS layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a form with an input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Web Authentication API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pre and code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a button in a menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ids of your own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS white-space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data attribute of object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pre, or a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ruby with rt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS margin or padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>del or s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code, kbd or samp, or CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS text-align, float or margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS background-color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS background-image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS vertical-align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS text-align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS margin and padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a page in UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing: it never worked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>href</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leaving out href</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to the description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS color of a:link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS color of a:visited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS color of a:active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing: it is not needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>service workers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS border-color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a shorter text, or title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS border-spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a progressive image format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>img</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS list-style-type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the content&apos;s own format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data and type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a script in UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type, or nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event handlers in the script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Living Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML 4.01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML 3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to another page or place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an abbreviation, its expansion in title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contact details for the page or the article</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a clickable region of an image map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a piece that stands on its own: a post, a story, a comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>content beside the main flow: a sidebar, a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a sound or music player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text set apart without extra importance, in bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the address other relative addresses start from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text kept apart from the direction of the text around it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text in the direction dir gives, whatever its letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quotation set off as a block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the content of the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line break within a paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a button to press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a surface that scripts draw on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the title of a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the title of a work: a book, a film, a song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a piece of computer code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a column of a table, for styling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a group of columns of a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>content with a value machines can read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the suggestions an input offers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the description of a term in a description list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text taken out of the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a section the reader opens and closes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the term being defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a dialog box or window over the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block with no meaning of its own, for styling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a description list of terms and descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a term in a description list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stressed emphasis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>content a plugin or the browser shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a group of form controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the caption of a figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an illustration, diagram or listing with its caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the footer of the page or a section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a form the reader fills in and sends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a heading of the first level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a heading of the second level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a heading of the third level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a heading of the fourth level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a heading of the fifth level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a heading of the sixth level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what the page says about itself: title, links, scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the introduction of the page or a section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a heading with its subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a break between topics, shown as a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the root of the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text in another voice or mood, in italics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another page shown inside this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a form control for text, choices, files and more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text added to the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keys or other input the reader types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the caption of a form control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the caption of a fieldset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an item of a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a stylesheet, an icon or another resource the page uses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the main content of the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an image map, its areas inside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text highlighted for reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mathematics in MathML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a list of commands or tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data about the page: its encoding, description, viewport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a measurement within a known range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block of navigation links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>content for browsers that run no scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an external resource: a picture, a page, a plugin&apos;s content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a numbered list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a group of options in a select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a choice in a select or a datalist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the result of a calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an image with other sources for other screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text shown as written, with its blanks and line breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>how far a task has come</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a short quotation within the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brackets around a ruby text for browsers without ruby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ruby text: the reading of the characters before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>characters with their reading above or beside them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text no longer accurate, struck through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what a program printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a script, in the page or from a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a search or filter form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a section of the page, usually with a heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a drop-down list or list box of options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a place in a web component that its user fills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>side comments and fine print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another source of a picture, video or sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a piece of text with no meaning of its own, for styling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text of strong importance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a stylesheet in the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a subscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the caption of a details section, which opens it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a superscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a vector drawing in SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a table of rows and columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the body rows of a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cell of a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>markup kept for scripts to copy, not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a box for several lines of text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the footer rows of a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a header cell of a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header rows of a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a date or time machines can read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the title of the page, shown in the browser&apos;s tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a row of a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subtitles or captions for a video or sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text marked without words, underlined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a list of items in no order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a variable in mathematics or programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a video player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a place a long word may break</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>quelm: an editor for hand-written HTML pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start without the splash window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents to open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>The folder for copies of your changes was not a folder of yours. What stood in its place was not opened; it was moved aside to %1, and a new folder made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies of your changes for recovery after a crash cannot be kept:
%1

quelm works on without them, and tries again; you are told when they are kept again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies of your changes for recovery after a crash are kept again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuItemsDialog</name>
    <message>
        <source>Menu Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Matching Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reopen with Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save with &amp;Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add End Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower-Case Markup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Line...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Indent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen Documents at Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows as Tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfold All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <source>&lt;%1&gt; has an attribute no HTML knows: &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;A&gt; link has no text to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; is obsolete in today&apos;s HTML: use %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; has the obsolete attribute &quot;%2&quot;: use %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt;: the value of &quot;%2&quot; has a blank in it and needs quotes around it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt;: &quot;%2&quot; is not a role of ARIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt;: &quot;%3&quot; is not a value the attribute &quot;%2&quot; takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; links to &quot;#%2&quot;, an id no element of the page has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt;: %2=&quot;%3&quot; names an id no element of the page has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the markup here is not as HTML would have it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an element of the HTML this page is written in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is one browser&apos;s own element, not one of HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is obsolete: use %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is obsolete in today&apos;s HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not part of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not allowed here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 closes nothing open here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/%1&gt; does not close the element opened last: tags crossed, or one left open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes nothing open here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes nothing open inside &lt;%2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/%1&gt; is missing: the element is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/%1&gt; is missing before %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/%1&gt; is left out, which is allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; is missing before this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; stands where &lt;/%2&gt; was probably meant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands where %2 is meant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not allowed here (%2 perhaps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not allowed here; only %2 is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not allowed inside &lt;%2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be inside another of its kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 should not be inside another of its kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 inside another of its kind emphasises nothing more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 inside another %1: perhaps one is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; is given more than once inside &lt;%2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be empty, or it is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is text or markup after the end of the body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice: a page has one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is outside %2: a browser that shows frames does not show it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stands in the body; it belongs in the head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page has no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; began here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a custom element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page ends inside %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page ends inside the tag %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing its &quot;&gt;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;&lt;/&quot; and a letter cannot stand in a script or a style: write &lt;\/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot have the attribute &quot;%2&quot; in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has the attribute &quot;%2&quot;, which is one browser&apos;s own, not HTML&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has the value &quot;%2&quot;, which is one browser&apos;s own, not HTML&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%3&quot; is not a value the attribute &quot;%2&quot; takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; must be in lower case in XHTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a custom element, which cannot have the attribute &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be the name of an attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the attribute &quot;%2&quot; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs the attribute &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has the attribute &quot;%2&quot; more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a value&apos;s closing quote is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; has no quotes around it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value&apos;s quote seems to be missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a quote too many, or one out of place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an &quot;=&quot; where an attribute&apos;s name should be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the id &quot;%2&quot; is given to another element too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an id and a name that differ; they should agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a name that cannot be an id too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the id &quot;%2&quot; is written as only XML writes ids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;%1&gt; has the obsolete attribute &quot;%2&quot;: describe the table in its caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an address with a character that must be escaped (a space is written %20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an address with a blank in it (a space is written %20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an address broken over two lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an address with a &quot;\&quot; in it: addresses use &quot;/&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 uses a map on the server: a map in the page serves every reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no character reference: an &quot;&amp;&quot; of its own is written &amp;amp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an &quot;&amp;&quot; of its own is written &amp;amp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character reference &quot;%1&quot; does not end in &quot;;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;apos; is known only in XHTML: write &amp;#39;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a character reference, %2, to no character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a control character (code %2) that HTML does not allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a character (code %2) of one computer&apos;s code page: write it as a reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has bytes that are not UTF-8 (code %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has half a UTF-16 pair (code %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character reference to U+%1, the second half of a pair, without the first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character reference to U+%1, the first half of a pair, without the second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character references to U+%1 and U+%2 make no character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page is said to be in %1 but is written in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page does not say which encoding it is written in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comment has &quot;--&quot; inside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comment lacks a hyphen: write &lt;!-- ... --&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comment is not closed: it runs to the page&apos;s end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &lt;!DOCTYPE&gt; is not one of any HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the &lt;!DOCTYPE&gt; must come before every element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page has no &lt;!DOCTYPE&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the XML declaration must come first, before blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page begins with an XML declaration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot; text for readers who cannot see it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its &quot;%2&quot; text is a file name, which tells a reader nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its &quot;%2&quot; text is a file size, which tells a reader nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its &quot;%2&quot; text is a placeholder, which tells a reader nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its &quot;%2&quot; text is too long for a short description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a button, has no &quot;%2&quot; text for readers who cannot see it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has nothing inside it for where it cannot run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has nothing inside it for where it cannot be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a map on the server needs the same links in text beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a heading skips a level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no header cells (%2) for its rows and columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no header cell (%2) for a column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no header cell (%2) for a row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no &quot;%2&quot; to say what it shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its &quot;%2&quot; is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its &quot;%2&quot; is only blanks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageCheckWindow</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document was read from rich-text source: Check Page reads HTML pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be checked: the checker stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check was given up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 problem found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 problems found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (the first %1 are listed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text has changed since the check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking %1: %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check was given up: the text changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text has changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be checked: the check took longer than it may (a tag with a great many attributes can make it so), and was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be checked: it nests elements more deeply than the check can follow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Check - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No document is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This document has not been checked: Edit &gt; Check Page (F7) checks it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The pattern cannot be used: %1 (at %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoverDialog</name>
    <message numerus="yes">
        <source>%n older copies are kept for a later start.</source>
        <translation>
            <numerusform>%n older copy is kept for a later start.</numerusform>
            <numerusform>%n older copies are kept for a later start.</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged, kept aside: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file changed on disk since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its last changes cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quelm ended without closing these documents. Their last changes were kept:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents to recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last changes of these documents could not be read; they were recovered as they were before them:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These copies could not be recovered; they are kept in %1:

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: every change is where it was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n changes were made where the file has changed since; they were put near where they were made.</source>
        <translation>
            <numerusform>%1: %n change was made where the file has changed since; it was put near where it was made.</numerusform>
            <numerusform>%1: %n changes were made where the file has changed since; they were put near where they were made.</numerusform>
        </translation>
    </message>
    <message>
        <source>The files of these documents changed since their last changes were made, or went. The changes were put back on the files as they are now; look over the text before you save it:

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScintillaView</name>
    <message>
        <source>Document text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchChoices</name>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>These documents open when quelm ended are no longer there, and were left out:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not a settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used (%2). quelm starts with its default settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 cannot be used (%2). quelm starts with its default settings; the old file is kept as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved in %1: %2. They stay as you set them while quelm runs, and are saved with a later change when they can be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another quelm is writing it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read or kept aside</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpanView</name>
    <message>
        <source>Document text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>by the quelm authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quelm logo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>You Must Open or Create a New Document First!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolbarsDialog</name>
    <message>
        <source>Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bookmarks</name>
    <message>
        <source>Save the document in a file first: a file bookmark is a place in a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Define the Viewer in the Option Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t start the viewer %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bookmarks::BookmarksWindow</name>
    <message>
        <source>File Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Url Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>diskfile</name>
    <message>
        <source>This is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a file but a pipe, a device or a socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has to be rewritten in place, and no copy of its old content could be kept in %1 first (%2), so it was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old content is kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large (%1 MB); the editor takes files up to %2 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another file has taken its place since; it was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has to be rewritten in place, and no copy of its old content could be kept first (%1), so it was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
