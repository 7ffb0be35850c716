// Large buffers on large memory pages, for the scene platform and the importer that builds on it.
#pragma once
#include <cstddef>
#include <vector>

// Asks the system to back the buffer with large pages (2 MB) where it can. A large buffer that is
// written from end to end (a script of many megabytes) then costs one page fault per 2 MB instead
// of one per 4 KB, which on a virtual machine is most of the cost of writing it. Only the whole
// large pages inside the buffer are advised; a buffer smaller than a few of them, or a system
// without the advice, is left as it is. The contents are not touched.
void adviseLargePages(void* buffer, std::size_t bytes);

// Makes room in the list for that many elements, a large room on large pages; the elements are
// not touched. Resizing or assigning up to that count afterwards keeps the room. A list that has
// the room already is left as it is: a list used again for one polygon after another is advised
// when it grows, not each time.
template <typename T>
void reserveOnLargePages(std::vector<T>& list, std::size_t count)
{
    if (list.capacity() >= count) {
        return;
    }
    list.reserve(count);
    adviseLargePages(list.data(), list.capacity() * sizeof(T));
}
