/*
 * Reads a whole file into memory and checks in the constructor that it is a 64-bit ELF file whose
 * section headers and section contents lie within it, recording a reason in `error` otherwise.
 * Each later query first looks at `error` and returns nothing when it is set. Named finds a
 * section through the section-name table. SymbolNames walks every symbol table of one type through
 * a filter, which DefinedDynamicSymbols and DataObjectNames supply, and TextsOf cuts a named
 * section into its zero-ended texts. SymbolNames and TextsOf can set `error` themselves, so
 * Error() after a query may report that query's failure.
 */
#include "ElfFile.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace hosttest {

ElfFile::ElfFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file leaves `bytes` empty, which ends at the "too short" check.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    Elf64_Ehdr header{};
    if (!Fits(0, sizeof(header))) {
        error = "too short for an ELF header";
        return;
    }
    std::memcpy(&header, bytes.data(), sizeof(header));
    // The entry size must equal Elf64_Shdr so that the table can be copied raw. The count is
    // widened before the multiply; since e_shnum is 16 bits, the product cannot overflow.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_shentsize != sizeof(Elf64_Shdr) || !Fits(header.e_shoff, size_t{header.e_shnum} * sizeof(Elf64_Shdr))) {
        error = "not a 64-bit ELF file with section headers";
        return;
    }
    sections.resize(header.e_shnum);
    std::memcpy(sections.data(), bytes.data() + header.e_shoff, sections.size() * sizeof(Elf64_Shdr));
    // A SHT_NOBITS section takes no bytes in the file, so only the others must fit. Every read by
    // offset later stays inside `bytes` because of this check.
    for (const Elf64_Shdr& section : sections)
        if (section.sh_type != SHT_NOBITS && !Fits(section.sh_offset, section.sh_size)) {
            error = "a section runs past the end of the file";
            return;
        }
    sectionNames = header.e_shstrndx;
    // When the index is out of range, `error` is set, so Named returns before it indexes
    // `sections` with it.
    if (sectionNames >= sections.size())
        error = "no section name table";
}

const Elf64_Shdr* ElfFile::Named(const std::string& name) const
{
    if (!error.empty())
        return nullptr;
    const Elf64_Shdr& names = sections[sectionNames];
    for (const Elf64_Shdr& section : sections) {
        // A name offset past the table's end is skipped rather than read.
        if (section.sh_name >= names.sh_size)
            continue;
        const char* text = bytes.data() + names.sh_offset + section.sh_name;
        // strnlen is bounded by what is left of the name table, so a name without a terminator
        // ends at the table's end. The first section with the name wins.
        if (std::string(text, strnlen(text, names.sh_size - section.sh_name)) == name)
            return &section;
    }
    return nullptr;
}

std::set<std::string> ElfFile::SymbolNames(unsigned tableType, bool (*wanted)(const Elf64_Sym&))
{
    std::set<std::string> names;
    if (!error.empty())
        return names;
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_type != tableType)
            continue;
        // The string table is reached through sh_link. A bad link or entry size stops the walk,
        // sets `error` and returns the names found so far.
        if (section.sh_link >= sections.size() || section.sh_entsize != sizeof(Elf64_Sym)) {
            error = "a broken symbol table";
            return names;
        }
        const Elf64_Shdr& strings = sections[section.sh_link];
        // The entry count is sh_size divided by the entry size; a trailing partial entry is
        // dropped.
        for (size_t i = 0; i < section.sh_size / sizeof(Elf64_Sym); ++i) {
            Elf64_Sym symbol{};
            // Each entry is copied out rather than cast in place, since `bytes` gives no alignment
            // for Elf64_Sym.
            std::memcpy(&symbol, bytes.data() + section.sh_offset + i * sizeof(Elf64_Sym), sizeof(symbol));
            if (!wanted(symbol) || symbol.st_name >= strings.sh_size)
                continue;
            const char* name = bytes.data() + strings.sh_offset + symbol.st_name;
            names.insert(std::string(name, strnlen(name, strings.sh_size - symbol.st_name)));
        }
    }
    return names;
}

std::set<std::string> ElfFile::DefinedDynamicSymbols()
{
    // Counts as defined when the symbol has a section index; of those, only global and weak
    // bindings are kept, so local symbols are left out.
    return SymbolNames(SHT_DYNSYM, [](const Elf64_Sym& symbol) {
        const unsigned binding = ELF64_ST_BIND(symbol.st_info);
        return symbol.st_shndx != SHN_UNDEF && (binding == STB_GLOBAL || binding == STB_WEAK);
    });
}

std::set<std::string> ElfFile::DataObjectNames()
{
    std::set<std::string> names;
    // A stripped file has no SHT_SYMTAB, so the loop finds nothing and the result is empty without
    // an error.
    for (const std::string& symbol : SymbolNames(SHT_SYMTAB, [](const Elf64_Sym& symbol) {
             return symbol.st_shndx != SHN_UNDEF && ELF64_ST_TYPE(symbol.st_info) == STT_OBJECT;
         })) {
        // A constant of a header has its C++ name mangled (_ZL24HostMaxLibPartParameters).
        int status = 0;
        char* plain = abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status);
        // A nonzero status (the name is not mangled, for example a plain C name) keeps the raw
        // name.
        names.insert(status == 0 && plain != nullptr ? std::string(plain) : symbol);
        std::free(plain);
    }
    return names;
}

std::vector<std::string> ElfFile::TextsOf(const std::string& sectionName)
{
    std::vector<std::string> texts;
    const Elf64_Shdr* section = Named(sectionName);
    // A missing section sets `error` only when no earlier error explains it.
    if (section == nullptr) {
        if (error.empty())
            error = "no section " + sectionName;
        return texts;
    }
    const char* at = bytes.data() + section->sh_offset;
    const char* end = at + section->sh_size;
    // Zero-length pieces, from runs of zero bytes, are skipped. For example, "ab\0\0cd\0" gives
    // "ab" and "cd". Adding one steps past the terminator, and a last piece without one pushes
    // `at` beyond `end`, which ends the loop.
    while (at < end) {
        const size_t length = strnlen(at, static_cast<size_t>(end - at));
        if (length > 0)
            texts.emplace_back(at, length);
        at += length + 1;
    }
    return texts;
}

}  // namespace hosttest
