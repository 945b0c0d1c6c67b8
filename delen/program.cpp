/*
 * Builds Delen's program record once and returns that same record on every call.
 */
#include "program.h"

#include "ladder.h"
#include "texts.h"
#include "window.h"

using namespace Qt::Literals::StringLiterals;

namespace delen {

const frame::ProgramRecord& program() {
    // A function-local static, so the ladder is built on the first call.
    static const frame::ProgramRecord record{
        .name = u"Delen"_s,
        .caption = kCaption,
        .presetExample = u"Term2=5"_s,
        .ladder = ladder(),
        .clientSize = TForm1::kClientSize,
        .makeWindow = frame::makeWindowOf<TForm1>,
    };
    return record;
}

} // namespace delen
