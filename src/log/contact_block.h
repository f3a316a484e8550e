#pragma once
// A contact's block, as log_contact::save writes it and load reads it, for a writer that puts
// blocks into a file of its own.

#include <cstdint>

class BlockBuffer;
class log_contact;

// Puts the contact into block as contact block `number`, with its key: the bytes save writes.
void encodeContactBlock(BlockBuffer& block, const log_contact& contact, int number);
// Fills contact (its blockNo set) from the contact block in block, as a reading of the file
// gives it. False when the block carries another number.
bool decodeContactBlock(log_contact& contact, BlockBuffer& block);
// The score that contact block blockNo in block holds, as decodeContactBlock reads it, with no
// other field decoded; false when the block carries another number.
bool storedScore(BlockBuffer& block, int blockNo, std::int32_t& score);
