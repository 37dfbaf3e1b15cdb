#pragma once

// A setting: its section, key and default. Every setting the program uses is declared here,
// and callers read and write through these declarations.
struct SettingKey {
    const char *section;
    const char *key;
    const char *def;
};

namespace settings {

inline constexpr SettingKey FormsTop{"Forms", "TextEditfrm.Top", "0000"};
inline constexpr SettingKey FormsLeft{"Forms", "TextEditfrm.Left", "0000"};
inline constexpr SettingKey FormsWidth{"Forms", "TextEditfrm.Width", "6800"};
inline constexpr SettingKey FormsHeight{"Forms", "TextEditfrm.Height", "4550"};

inline constexpr SettingKey ToolbarForm{"Toolbar", "Form", "OFF"};
inline constexpr SettingKey ToolbarTable{"Toolbar", "Table", "OFF"};
inline constexpr SettingKey ToolbarList{"Toolbar", "List", "OFF"};

// Whether each tag menu shows, with the key spellings the document window reads them by
// ("heading", "list"); names match without regard to case, so "Heading" is the same value.
inline constexpr SettingKey MenuHead{"File Menu", "Head", "ON"};
inline constexpr SettingKey MenuBody{"File Menu", "Body", "ON"};
inline constexpr SettingKey MenuHeading{"File Menu", "heading", "ON"};
inline constexpr SettingKey MenuP{"File Menu", "P", "ON"};
inline constexpr SettingKey MenuHT{"File Menu", "HT", "ON"};
inline constexpr SettingKey MenuLink{"File Menu", "Link", "ON"};
inline constexpr SettingKey MenuStyle{"File Menu", "Style", "ON"};
inline constexpr SettingKey MenuElem{"File Menu", "Elem", "ON"};
inline constexpr SettingKey MenuImage{"File Menu", "Image", "ON"};
inline constexpr SettingKey MenuList{"File Menu", "list", "ON"};
inline constexpr SettingKey MenuFig{"File Menu", "Fig", "ON"};
inline constexpr SettingKey MenuTable{"File Menu", "Table", "ON"};
inline constexpr SettingKey MenuForm{"File Menu", "Form1", "ON"};

inline constexpr SettingKey Viewer{"File Menu Caption", "Viewer", ""};
inline constexpr SettingKey DateFormat{"Time/Date", "Date", ""};
inline constexpr SettingKey TimeFormat{"Time/Date", "Time", ""};
inline constexpr SettingKey AuthorName{"Authorship", "Name", ""};
inline constexpr SettingKey AuthorCompany{"Authorship", "Company Name", ""};

// How document windows show their text.
inline constexpr SettingKey ShowHighlighting{"Editor", "Highlight HTML", "ON"};
inline constexpr SettingKey ShowLineNumbers{"Editor", "Line Numbers", "OFF"};
inline constexpr SettingKey ShowFolding{"Editor", "Folding", "OFF"};
// The find dialog's choices beyond its search and replacement, and the texts last searched for
// and put in, the newest first.
inline constexpr SettingKey FindMatchCase{"Find", "Match Case", "ON"};
inline constexpr SettingKey FindWholeWords{"Find", "Whole Words", "OFF"};
inline constexpr SettingKey FindPattern{"Find", "Regular Expression", "OFF"};
inline constexpr SettingKey FindDirection{"Find", "Direction", "Down"};
inline constexpr SettingKey FindWrap{"Find", "Wrap Around", "OFF"};
inline constexpr int kFindHistoryCount = 10;
inline constexpr SettingKey FindHistory[kFindHistoryCount] = {
    {"Find", "Find 1", ""}, {"Find", "Find 2", ""}, {"Find", "Find 3", ""}, {"Find", "Find 4", ""},
    {"Find", "Find 5", ""}, {"Find", "Find 6", ""}, {"Find", "Find 7", ""}, {"Find", "Find 8", ""},
    {"Find", "Find 9", ""}, {"Find", "Find 10", ""}};
inline constexpr SettingKey ReplaceHistory[kFindHistoryCount] = {
    {"Find", "Replace 1", ""}, {"Find", "Replace 2", ""}, {"Find", "Replace 3", ""},
    {"Find", "Replace 4", ""}, {"Find", "Replace 5", ""}, {"Find", "Replace 6", ""},
    {"Find", "Replace 7", ""}, {"Find", "Replace 8", ""}, {"Find", "Replace 9", ""},
    {"Find", "Replace 10", ""}};

// The help given while markup is typed by hand.
inline constexpr SettingKey CloseTags{"Editor", "Close Tags", "ON"};
inline constexpr SettingKey CompleteNames{"Editor", "Complete Names", "ON"};
inline constexpr SettingKey MatchTags{"Editor", "Match Tags", "ON"};
// Off unless chosen: the ">" of a start tag writes its end tag after the caret.
inline constexpr SettingKey AddEndTags{"Editor", "Add End Tags", "OFF"};
// Off unless chosen: the menus, tool bar, palettes and wizards write names in lower case.
inline constexpr SettingKey LowerCaseMarkup{"Editor", "Lower-Case Markup", "OFF"};
// The documents open when quelm ended are opened again at its start.
inline constexpr SettingKey ReopenDocuments{"Session", "Reopen Documents", "ON"};
// The frame's size, place and state when quelm ended (Qt's own form, in base64).
inline constexpr SettingKey FrameGeometry{"Session", "Frame", ""};
// The document windows shown as tabs of the frame instead of windows of their own.
inline constexpr SettingKey WindowsAsTabs{"Session", "Windows as Tabs", "OFF"};
// Enter keeps the blanks that begin the line above.
inline constexpr SettingKey AutoIndent{"Editor", "Auto-Indent", "ON"};

inline constexpr SettingKey FontName{"Fonts", "Font Name", "Arial"};
inline constexpr SettingKey FontSize{"Fonts", "Font Size", "8.5"};
inline constexpr SettingKey FontBold{"Fonts", "Font Bold", "False"};
inline constexpr SettingKey FontItalic{"Fonts", "Font Italic", "False"};

// The recent-file list, newest first; an entry not used yet reads "Not Used". The menus show
// the first kRecentCount; the entry after them is where the oldest goes when a file is added.
inline constexpr const char *kRecentUnused = "Not Used";
inline constexpr int kRecentCount = 4;
inline constexpr SettingKey RecentFiles[kRecentCount + 1] = {
    {"RecentFile", "RecentFile1", kRecentUnused}, {"RecentFile", "RecentFile2", kRecentUnused},
    {"RecentFile", "RecentFile3", kRecentUnused}, {"RecentFile", "RecentFile4", kRecentUnused},
    {"RecentFile", "RecentFile5", kRecentUnused},
};

inline constexpr const char *kOn = "ON";
inline constexpr const char *kOff = "OFF";

} // namespace settings
