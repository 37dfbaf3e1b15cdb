#pragma once

// The program's commands by name. Menus, tool-bar buttons, tag rows and dialogs name the
// command they run by one of these; the command table of the application says what each one
// is called, which keys reach it and what it does.
enum class Command {
    // File
    New,
    Open,
    Close,
    Save,
    SaveAs,
    Print,
    PrintPreview,
    Viewer,
    Exit,
    RecentFile1,
    RecentFile2,
    RecentFile3,
    RecentFile4,
    // Edit
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Delete,
    SelectAll,
    TimeDate,
    InsertFile,
    InsertAuthorship,
    FindReplace,
    FindSelection, // Find, its text the selection or the word at the caret
    FindNext,
    FindPrevious,
    GoToLine,
    FindInFiles,
    CheckPage,
    CompleteName,
    MatchingTag,
    ToggleComment,
    // Options
    Toolbars,
    MenuItems,
    Options,
    Highlight,
    LineNumbers,
    CloseTags,
    CompleteNames,
    MatchTags,
    AddEndTags,
    AutoIndent,
    LowerCaseMarkup,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    // Window
    Cascade,
    Tile,
    ArrangeIcons,
    SpecialCharacters,
    Template1,
    Template2,
    Template3,
    Template4,
    DefineTemplates,
    HtmlPage, // a new page of today's HTML
    // Help
    HelpContents,
    HelpIndex,
    About,
    // Markup of the tool bar's own
    Strong,
    Emphasis,
    LineBreak,
    HorizontalLine,
    // Windows of their own
    ImageWizard,
    ColorWizard,
    FormWizard,
    FormPalette,
    TablePalette,
    ListPalette,
};
