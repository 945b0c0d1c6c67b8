#include "program.h"

#include "ladder.h"
#include "texts.h"
#include "window.h"

using namespace Qt::Literals::StringLiterals;

namespace splitsen {

const frame::ProgramRecord& program() {
    static const frame::ProgramRecord record{
        .name = u"Splitsen"_s,
        .caption = kCaption,
        .presetExample = u"MaxSplitsgetal=10"_s,
        .ladder = ladder(),
        // The desktop shows the application title; the window keeps its own caption.
        .applicationTitle = kApplicationTitle,
        .clientSize = TForm1::kClientSize,
        .makeWindow = frame::makeWindowOf<TForm1>,
    };
    return record;
}

} // namespace splitsen
