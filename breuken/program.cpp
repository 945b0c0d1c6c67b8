/*
 * Gives the suite Breuken's program record, which is built on the first call.
 */
#include "program.h"

#include "ladder.h"
#include "texts.h"
#include "window.h"

using namespace Qt::Literals::StringLiterals;

namespace breuken {

const frame::ProgramRecord& program() {
    // As a function-local static it is built once, even when first calls run at the same time, and
    // every caller then shares it.
    static const frame::ProgramRecord record{
        .name = u"Breuken"_s,
        .caption = kCaption,
        .presetExample = u"GeheleGetallen=off"_s,
        .ladder = ladder(),
        .clientSize = TForm1::kClientSize,
        .makeWindow = frame::makeWindowOf<TForm1>,
    };
    return record;
}

} // namespace breuken
