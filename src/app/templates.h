#pragma once

class DocumentWindows;

// The filter of the Define Templates dialog.
extern const char *const kTemplateFilter;

// The templates of the Window > Templates menu.
enum class Template { One, Two, Three, Four, Define };

// Opens template 1 to 4 from the program's files, or asks for a template file (Define). The
// document belongs to the template file itself: saving it changes the template; a shipped
// template the user may not change becomes the user's own copy, found first from then on. A
// template that is not there yet opens empty, so that saving creates it. The recent-file list
// is left alone.
void OpenTemplate(DocumentWindows &windows, Template which);
