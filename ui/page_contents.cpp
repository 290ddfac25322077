#include "ui/page_contents.h"

namespace carvex {
namespace {

// What the shown page keeps of one item: its own when it has one, else the left page's.
template <class Value>
Value Kept(const Value& left, const Value& shown) {
    return shown != Value{} ? shown : left;
}

}  // namespace

SwitchedPages SwitchPages(const PageContents& left, const PageContents& shown,
                          bool leftRecordedWater) {
    SwitchedPages pages;
    pages.shown.formula = Kept(left.formula, shown.formula);
    pages.shown.solvent1 = Kept(left.solvent1, shown.solvent1);
    pages.shown.solvent2 = Kept(left.solvent2, shown.solvent2);
    pages.left.water = shown.water;
    pages.shown.water = leftRecordedWater == shown.water ? left.water : leftRecordedWater;
    pages.recordedWater = shown.water;
    return pages;
}

}  // namespace carvex
