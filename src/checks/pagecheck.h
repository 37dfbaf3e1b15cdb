#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

// What Check Page finds in a page: where it is, what kind of problem, and what, in plain words.
struct PageProblem {
    enum class Kind { Error, Warning, Accessibility };
    int line = 0;   // from 1
    int column = 0; // from 1, in characters of the line (one outside the basic plane is one)
    Kind kind = Kind::Warning;
    QString message;
    qint64 position = 0; // where that is in the text, in UTF-16 units

    friend bool operator==(const PageProblem &, const PageProblem &) = default;
};

struct PageCheck {
    std::vector<PageProblem> problems; // in the order of the text
    bool more = false;      // there were more than kMostProblems; the first ones are here
    bool cancelled = false; // given up: what is here is not all
};

inline constexpr int kMostProblems = 1000;

// Checks the text of a page (UTF-8, line breaks "\n") with HTML Tidy's library, which only
// reads it. A page with no DOCTYPE, or an HTML 2.0 to 3.2 one, is held to HTML 3.2 with the
// HTML 3.0 elements and attributes the tag menus insert known too; a page of a later version to
// its own. Besides Tidy's errors and warnings: attributes no version of HTML knows, links with
// no text, and Tidy's first-level accessibility checks. cancel, when set meanwhile, gives up
// within a few milliseconds. progress, when given, is told how far the check has come (0 to
// 100) each time that grows, on the checking thread. Safe to run on any thread.
using CheckProgress = std::function<void(int percent)>;
PageCheck CheckPage(const QByteArray &utf8, const std::atomic_bool *cancel = nullptr,
                    const CheckProgress &progress = {});
