/*
 * Builds Honderdveld's record once, on the first call, as a function-local static, and returns
 * that same object to every caller; the window is made through makeWindowOf<TForm1>.
 */
#include "program.h"

#include "ladder.h"
#include "texts.h"
#include "window.h"

using namespace Qt::Literals::StringLiterals;

namespace honderdveld {

const frame::ProgramRecord& program() {
    static const frame::ProgramRecord record{
        .name = u"Honderdveld"_s,
        .caption = kCaption,
        .presetExample = u"Level=3"_s,
        .ladder = ladder(),
        .clientSize = TForm1::kClientSize,
        .makeWindow = frame::makeWindowOf<TForm1>,
        .keys = keys(),
    };
    return record;
}

} // namespace honderdveld
