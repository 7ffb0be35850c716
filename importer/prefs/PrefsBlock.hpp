// The stored form of a preference store: a run of self-describing records, one per named item,
// found again by key name. No block header; numbers in the byte order of the writing machine,
// which the platform sign stored beside the block names.
//
// Record: uint32 record length, uint8 type, 1 byte padding, uint16 flags, uint8 element count,
// uint8 name length (with NUL), uint16 data length, uint16 list-text length, 2 bytes padding;
// then the NUL-ended name, the values (texts as uint16 byte length + UTF-16 with NUL) and, for
// list items, each value's name as uint8 length + NUL-ended text.
#pragma once
#include "prefs/PrefsStore.hpp"

constexpr USize prefsRecordHeaderSize = 16;

// Writes the block into buffer (at least the measured size) and answers its size; with a null
// buffer it only measures.
USize writePrefsBlock(const archiCad::prefsClass& store, char* buffer);

// Reads a block written on a machine of that platform sign, after resetting the store to its
// defaults when asked. True when every record was read; false at the first damaged record, whose
// predecessors keep their effect. Reads only within the block.
bool readPrefsBlock(archiCad::prefsClass& store, UInt16 platformSign, Int32 version, const char* bytes, USize size,
                    bool resetFirst);

// Converts a record that did not fit its item: a stored bool into a list of the same count
// (false -> value 1, true -> 2). `record` holds the record's values; `declared` is the item of
// that name, or null. True when it converted.
bool versionUpdate(archiCad::prefsClass& store, UInt16 platformSign, Int32 version, const char* keyName,
                   const prefsItem& record, prefsItem* declared);
