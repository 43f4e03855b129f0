/*
 * Reads and writes message bodies field by field; the two move messages use the same order in both
 * directions, while the scene event reads one integer and keeps the bytes after it unparsed.
 */
#include "framework/lw/base/net/Messages.h"

#include "framework/lw/base/stream/BinaryWriter.h"

void CGWPlayerMoveRequest::unpackFromBuffer(eng::iBinaryReader* reader) {
    flag = reader->ReadUChar();
    time = reader->ReadUInt();
    cells.clear();
    // The count comes from the message itself, so the loop also ends at the first overrun: with a
    // count of 1000 but two cells present, it stops after the third read.
    for (uint32_t left = reader->ReadSize(); left > 0 && !reader->HasOverrun(); --left) {
        cells.push_back(reader->ReadUInt());
    }
    if (reader->HasOverrun()) cells.clear();
}

void CGWPlayerMoveRequest::packToBuffer(eng::iBinaryWriter* writer) {
    writer->WriteUChar(flag);
    writer->WriteUInt(time);
    writer->WriteSize(static_cast<uint32_t>(cells.size()));
    for (const uint32_t cell : cells) writer->WriteUInt(cell);
}

void CGWPlayerMoveResponse::unpackFromBuffer(eng::iBinaryReader* reader) {
    result = reader->ReadInt();
    x = reader->ReadUShort();
    y = reader->ReadUShort();
}

void CGWPlayerMoveResponse::packToBuffer(eng::iBinaryWriter* writer) {
    writer->WriteInt(result);
    writer->WriteUShort(x);
    writer->WriteUShort(y);
}

void G2C_Scene_AOI_Event::unpackFromBuffer(eng::iBinaryReader* reader) {
    result = reader->ReadInt();
    buffer->assign(engine::asBytes(reader->ReadBytes(reader->Remaining())));
}
