/*
 * Clears an earlier overrun on opening and finds the end by the bytes remaining.
 */
#include "framework/lw/base/stream/BinaryReader.h"

#include "engine/core/Assert.h"

namespace eng {

bool BinaryReader::Open() {
    clearOverrun();
    return WithStream::Open();
}

bool BinaryReader::Eof() const {
    ENGINE_ASSERT(IsOpen());
    return Remaining() == 0;
}

}  // namespace eng
