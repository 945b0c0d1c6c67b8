#pragma once
// What assistive technology hears of the controls it cannot make out by itself: a picture or a
// label that acts on a click is a push button to it, and an answer field is named by its place and
// described by its task and, once checked, its verdict. Nothing here changes what is drawn, and
// nothing costs anything while no assistive technology listens.

#include "verdict.h"

#include <QString>
#include <functional>

class QWidget;

namespace frame {

// `control` becomes a push button to assistive technology: its role, a press action that runs
// `press`, and `name` (its accessible name; an empty name keeps the one it has, or its caption).
void exposeAsButton(QWidget* control, const QString& name, std::function<void()> press);

// `window` is a window to assistive technology, named by its caption (its title).
void exposeAsWindow(QWidget* window);

// "Antwoord 3": the accessible name of the answer field at that place.
QString answerName(int place);
// Names an answer field by its place; its description is the task, followed by the verdict's
// word once there is one ("56 gedeeld door 7, fout"). The right answer is not spoken where the
// window does not show it.
void describeAnswer(QWidget* field, int place, const QString& task,
                    Verdict verdict = Verdict::None);

} // namespace frame
