#pragma once
// The printing part of a worksheet window's pupil, from the window's worksheet rows.

#include "pagetext.h"
#include "pupil.h"

#include <type_traits>
#include <utility>

// Outside the frame's namespace, so that a program's PageText() is found by its worksheet rows.
namespace printedpupil {

template <class Window>
using RowOf =
    typename std::remove_cvref_t<decltype(std::declval<Window&>().WorksheetRows)>::value_type;

// `row1` writes screen row 1's exercise, `exercise` a printed one, the same way.
template <class Window>
frame::test::Pupil::Printed printedSheets(int exercises, int pages,
                                          std::function<QString(const Window&)> row1,
                                          std::function<QString(const RowOf<Window>&)> exercise) {
    const auto of = [](QWidget& w) -> const Window& { return static_cast<Window&>(w); };
    const auto last = [of](QWidget & w) -> const auto& {
        return of(w).WorksheetRows.back();
    };
    return frame::test::Pupil::Printed{
        exercises,
        pages,
        [of](QWidget& w, const QString& title, bool solutions) {
            return PageText(of(w).WorksheetRows, title,
                            solutions ? frame::Sheet::Solutions : frame::Sheet::Exercises)
                .plainText();
        },
        [of, exercise](QWidget& w) {
            return exercise(of(w).WorksheetRows[0]) != exercise(RowOf<Window>{});
        },
        [of, row1](QWidget& w) { return row1(of(w)); },
        [last, exercise](QWidget& w) { return exercise(last(w)); },
        [last](QWidget& w) { return last(w).SolutionText; }};
}

} // namespace printedpupil
