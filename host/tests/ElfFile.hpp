// A built shared object read as an ELF file: the texts of one of its sections and the symbols
// it defines for the dynamic linker. Enough for tests of what a deliverable shows.
#pragma once
#include <elf.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace hosttest {

class ElfFile {
public:
    explicit ElfFile(const std::filesystem::path& file);

    // Empty when the file was read as a 64-bit ELF file with sound section headers.
    const std::string& Error() const { return error; }

    // The names of the global and weak symbols the dynamic symbol table defines.
    std::set<std::string> DefinedDynamicSymbols();
    // The names of the data objects the full symbol table defines (none when it was stripped).
    std::set<std::string> DataObjectNames();
    // The zero-ended texts in the named section (".rodata"), in file order.
    std::vector<std::string> TextsOf(const std::string& sectionName);

private:
    std::vector<char> bytes;
    std::vector<Elf64_Shdr> sections;
    size_t sectionNames = 0;  // the index of the section holding the sections' names
    std::string error;

    bool Fits(size_t offset, size_t size) const { return offset <= bytes.size() && size <= bytes.size() - offset; }
    const Elf64_Shdr* Named(const std::string& name) const;
    std::set<std::string> SymbolNames(unsigned tableType, bool (*wanted)(const Elf64_Sym&));
};

}  // namespace hosttest
