/*
 * Serialises a song into one byte buffer in memory and writes it out in a single call. writeMidi
 * first finds the tick at which the song ends, because the tempo track and the part tracks all
 * close on that tick. Track bodies are built separately and then wrapped by putChunk, since a
 * chunk's length precedes its data. Times are absolute in the notes and become deltas in
 * partTrack, which needs the events sorted first.
 */
#include "Midi.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <tuple>

namespace gen {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Seven-bit groups are collected lowest first and emitted in reverse, with the top bit set on all
// but the last byte. 480 gives 0x60, then 3 | 0x80, so the output is 83 60. Five bytes hold any
// 32-bit value.
void putVarLen(Bytes& out, std::uint32_t value) {
    std::uint8_t buffer[5];
    int n = 0;
    buffer[n++] = static_cast<std::uint8_t>(value & 0x7F);
    while ((value >>= 7) != 0) buffer[n++] = static_cast<std::uint8_t>((value & 0x7F) | 0x80);
    while (n > 0) out.push_back(buffer[--n]);
}

void putBE(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

void putMetaText(Bytes& out, std::uint8_t type, const std::string& text) {
    putVarLen(out, 0);
    out.push_back(0xFF);
    out.push_back(type);
    putVarLen(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

void putEndOfTrack(Bytes& out, std::uint32_t delta) {
    putVarLen(out, delta);
    out.push_back(0xFF);
    out.push_back(0x2F);
    out.push_back(0x00);
}

void putChunk(Bytes& file, const char* id, const Bytes& body) {
    file.insert(file.end(), id, id + 4);
    putBE(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
}

Bytes conductor(const MidiSong& song, std::uint32_t end) {
    Bytes t;
    putMetaText(t, 0x03, song.title);
    putVarLen(t, 0);
    t.insert(t.end(), {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(song.meterNumerator),
                       static_cast<std::uint8_t>(song.meterDenominatorPower), 24, 8});
    putVarLen(t, 0);
    t.insert(t.end(), {0xFF, 0x51, 0x03});
    // The tempo field is three bytes wide, so values above 16777215 lose their high bits; 500000
    // becomes 07 A1 20.
    putBE(t, static_cast<std::uint32_t>(song.microsPerQuarter), 3);
    putEndOfTrack(t, end);
    return t;
}

struct Event {
    std::uint32_t time;
    int order;  // note-offs before note-ons at the same tick
    std::uint8_t status;
    std::uint8_t a;
    std::uint8_t b;
};

Bytes partTrack(const MidiTrack& track, std::uint32_t end) {
    Bytes t;
    putMetaText(t, 0x03, track.name);
    const auto ch = static_cast<std::uint8_t>(track.channel & 0x0F);
    const auto controller = [&](std::uint8_t number, int value) {
        putVarLen(t, 0);
        t.insert(t.end(), {static_cast<std::uint8_t>(0xB0 | ch), number, static_cast<std::uint8_t>(value & 0x7F)});
    };
    controller(7, track.volume);
    controller(10, track.pan);
    controller(91, 40);  // a little reverb
    putVarLen(t, 0);
    t.insert(t.end(), {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(track.program & 0x7F)});

    std::vector<Event> events;
    for (const MidiNote& n : track.notes) {
        // Data bytes must keep the top bit clear or they would read as status bytes. Velocity
        // starts at 1 because a note-on with velocity 0 counts as a note-off.
        const auto key = static_cast<std::uint8_t>(std::clamp(n.key, 0, 127));
        events.push_back({n.start, 1, static_cast<std::uint8_t>(0x90 | ch), key,
                          static_cast<std::uint8_t>(std::clamp(n.velocity, 1, 127))});
        events.push_back({n.start + n.length, 0, static_cast<std::uint8_t>(0x80 | ch), key, 64});
    }
    // With the off first, a key repeated without a gap is released and struck again; the other
    // order would silence the new note at once.
    std::stable_sort(events.begin(), events.end(), [](const Event& l, const Event& r) {
        return std::tie(l.time, l.order, l.a) < std::tie(r.time, r.order, r.a);
    });
    std::uint32_t now = 0;
    for (const Event& e : events) {
        // The sort guarantees e.time >= now, so this unsigned difference can't wrap.
        putVarLen(t, e.time - now);
        now = e.time;
        t.insert(t.end(), {e.status, e.a, e.b});
    }
    putEndOfTrack(t, end > now ? end - now : 0);
    return t;
}

}  // namespace

void writeMidi(const std::filesystem::path& path, const MidiSong& song) {
    std::uint32_t end = 0;
    for (const MidiTrack& tr : song.tracks)
        for (const MidiNote& n : tr.notes) end = std::max(end, n.start + n.length);
    end += static_cast<std::uint32_t>(song.ticksPerQuarter);  // let the last notes ring
    Bytes file;
    Bytes header;
    putBE(header, 1, 2);
    // The count includes the conductor track, hence the + 1.
    putBE(header, static_cast<std::uint32_t>(song.tracks.size() + 1), 2);
    putBE(header, static_cast<std::uint32_t>(song.ticksPerQuarter), 2);
    putChunk(file, "MThd", header);
    putChunk(file, "MTrk", conductor(song, end));
    for (const MidiTrack& tr : song.tracks) putChunk(file, "MTrk", partTrack(tr, end));
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A failed open also leaves the stream in a failed state, so this one check covers opening and
    // writing.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gen
