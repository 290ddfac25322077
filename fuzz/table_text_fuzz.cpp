// The editors' line rules: whatever text is confirmed, the table it gives shows as a text that
// reads back to the same table.
#include "core/files/table_text.h"
#include "fuzz/fuzz_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace carvex;
    if (size == 0) {
        return 0;
    }
    const auto kind = static_cast<TableKind>(data[0] % 3);
    const ProgramState state = fuzz::SmallProgramState(false);
    const TableEdit edit = ReadTableText(kind, fuzz::Text(data + 1, size - 1));
    const EditedTables edited = ApplyTableEdit(kind, edit, state.elements, state.solvents, false);
    const std::string shown = TableText(kind, edited.elements, edited.solvents);
    const EditedTables again =
        ApplyTableEdit(kind, ReadTableText(kind, shown), state.elements, state.solvents, false);
    fuzz::Check(TableText(kind, again.elements, again.solvents) == shown,
                "a confirmed table reads back the same");
    return 0;
}
