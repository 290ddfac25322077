// The editors' line rules: whatever text is confirmed, the table it gives shows as a text that
// reads back to the same table.
#include "core/table_text.h"
#include "fuzz/fuzz_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace carvex;
    if (size == 0) {
        return 0;
    }
    const auto kind = static_cast<TableKind>(data[0] % 3);
    ProgramState state = fuzz::SmallProgramState(0);
    const TableEdit edit = ReadTableText(kind, fuzz::Text(data + 1, size - 1));
    ApplyTableEdit(kind, edit, state.elements, state.solvents, state.scratch, 0);
    const std::string shown = TableText(kind, state.elements, state.solvents);
    ProgramState again = fuzz::SmallProgramState(0);
    ApplyTableEdit(kind, ReadTableText(kind, shown), again.elements, again.solvents, again.scratch,
                   0);
    fuzz::Check(TableText(kind, again.elements, again.solvents) == shown,
                "a confirmed table reads back the same");
    fuzz::Check(state.scratch.counts == ElementCounts{}, "the scratch counts end at zero");
    return 0;
}
