// Giving memory that the importer has freed back to the system at once.
#pragma once

// Hands the free pages of the process heap back to the system. Freeing a large block in the
// middle of the heap keeps its pages with the process; after the mesh records of a large scene
// are freed this lowers the import's peak by their size. Where the C library offers no such step
// it does nothing.
void giveFreedMemoryBack();
