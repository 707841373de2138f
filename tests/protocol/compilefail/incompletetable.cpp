// Must not compile: the real settings table with one fault, picked by
// -DLAST_ROW_LOST, -DFETCH_POSITION_TWICE, -DDOCUMENT_NAME_TWICE, -DPAGE_POSITION_TWICE,
// -DLABEL_LOST, -DSTEP_CAPTION_LOST or -DENABLED_BY_SLIDER, is put through the table's check.
#include "protocol/settingstable.h"

namespace {

constexpr std::array<Conf::Row, Conf::Count> faulty = [] {
    std::array<Conf::Row, Conf::Count> rows{};
    for (int i = 0; i < Conf::Count; ++i)
        rows[i] = Conf::table[i];
#if defined(LAST_ROW_LOST)
    // As a table sized by the count fills a forgotten row: with zeros.
    rows[Conf::Count - 1] = {};
#elif defined(FETCH_POSITION_TWICE)
    rows[Conf::VerticalDirection].fetchPosition = rows[Conf::SpeedH].fetchPosition;
#elif defined(DOCUMENT_NAME_TWICE)
    rows[Conf::SpeedV].documentName = "horizontalSpeed";
#elif defined(PAGE_POSITION_TWICE)
    rows[Conf::Buzzer].pagePosition = rows[Conf::Tremor].pagePosition;
#elif defined(LABEL_LOST)
    // A setting added without its texts.
    rows[Conf::Gestures].texts = {};
#elif defined(STEP_CAPTION_LOST)
    // A step added to a stepped slider, its caption forgotten.
    rows[Conf::PowerSave].maximum = 4;
#elif defined(ENABLED_BY_SLIDER)
    rows[Conf::DoubleClick].enabledBy = Conf::SpeedH;
#endif
    return rows;
}();

} // namespace

static_assert(Conf::orderOf<faulty>(&Conf::Row::fetchPosition).size() == Conf::Count);
