// Each deliverable shows the host exactly the API kit's two entry functions: its dynamic symbol
// table, read from the built file, defines no other symbol.
#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "QbTesting.hpp"

namespace {

// The names of the symbols a shared object defines in its dynamic symbol table.
std::set<std::string> DefinedDynamicSymbols(const std::filesystem::path& file, std::string* error)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fits = [&](size_t offset, size_t size) { return offset <= bytes.size() && size <= bytes.size() - offset; };
    std::set<std::string> names;
    Elf64_Ehdr header{};
    if (!fits(0, sizeof(header))) {
        *error = "too short for an ELF header";
        return names;
    }
    std::memcpy(&header, bytes.data(), sizeof(header));
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_shentsize != sizeof(Elf64_Shdr) || !fits(header.e_shoff, size_t{header.e_shnum} * sizeof(Elf64_Shdr))) {
        *error = "not a 64-bit ELF file with section headers";
        return names;
    }
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    std::memcpy(sections.data(), bytes.data() + header.e_shoff, sections.size() * sizeof(Elf64_Shdr));
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_type != SHT_DYNSYM)
            continue;
        if (section.sh_link >= sections.size() || section.sh_entsize != sizeof(Elf64_Sym) ||
            !fits(section.sh_offset, section.sh_size)) {
            *error = "a broken dynamic symbol table";
            return names;
        }
        const Elf64_Shdr& strings = sections[section.sh_link];
        if (!fits(strings.sh_offset, strings.sh_size)) {
            *error = "a broken dynamic string table";
            return names;
        }
        for (size_t i = 0; i < section.sh_size / sizeof(Elf64_Sym); ++i) {
            Elf64_Sym symbol{};
            std::memcpy(&symbol, bytes.data() + section.sh_offset + i * sizeof(Elf64_Sym), sizeof(symbol));
            const unsigned binding = ELF64_ST_BIND(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK) ||
                symbol.st_name >= strings.sh_size)
                continue;
            const char* name = bytes.data() + strings.sh_offset + symbol.st_name;
            names.insert(std::string(name, strnlen(name, strings.sh_size - symbol.st_name)));
        }
    }
    return names;
}

class Seam : public testing::TestWithParam<const char*> {};

TEST_P(Seam, DeliverableExportsOnlyTheTwoEntryFunctions)
{
    std::string error;
    const std::set<std::string> symbols = DefinedDynamicSymbols(qbtest::AddOnPath(GetParam()), &error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(symbols, (std::set<std::string>{"GetExportedFuncAddrs", "SetImportedFuncAddrs"}));
}

INSTANTIATE_TEST_SUITE_P(Deliverables, Seam,
                         testing::Values("Scenova", "Eavesline", "Crestcap", "Roomtag", "Egresspath", "Strataflip",
                                         "Braceframe", "Openingshift"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
