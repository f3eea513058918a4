/*
 * Works out how long a tune lasts by walking the chunks of its MIDI data and adding up delta
 * times. musicSeconds reads the header and hands each track chunk to readTrack, which notes tempos
 * and track lengths in one shared Timing; the checks and the sum come after the last track.
 * Running out of bytes in the middle of a read throws.
 */
#include "bake/sound/Midi.hpp"

#include "engine/Error.hpp"

#include <set>

namespace kipzo::bake {
namespace {

constexpr std::size_t chunkNameSize = 4;
constexpr std::size_t divisionOffset = 12;
constexpr std::size_t sixteenthsPerQuarter = 4;
constexpr std::size_t noteOn = 0x90;
constexpr std::size_t programChange = 0xC0;
constexpr std::size_t channelPressure = 0xD0;
constexpr std::size_t metaEvent = 0xFF;
constexpr std::size_t setTempo = 0x51;

class Bytes {
public:
    explicit Bytes(std::string_view bytes) : rest_(bytes) {}

    bool empty() const { return rest_.empty(); }

    std::string_view take(std::size_t count) {
        if (count > rest_.size())
            throw Error("the MIDI file is cut short");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::size_t number(std::size_t size) {
        std::size_t value = 0;
        for (const char byte : take(size))
            value = value << 8 | static_cast<unsigned char>(byte);
        return value;
    }

    // Seven bits per byte, highest first, with the top bit set on all but the last: 0x83 0x60
    // gives 3 * 128 + 96 = 480.
    std::size_t variableNumber() {
        std::size_t value = 0;
        std::size_t byte = 0;
        do {
            byte = number(1);
            value = value << 7 | (byte & 0x7F);
        } while (byte & 0x80);
        return value;
    }

private:
    std::string_view rest_;
};

// Sets, so equal values from several tracks collapse and a size of one means that they agree.
struct Timing {
    std::set<std::size_t> microsecondsPerQuarter;
    std::set<std::size_t> voiceSixteenths;
};

/// abc2midi writes every event with its status byte, and no system-exclusive ones.
void readTrack(Bytes track, std::size_t ticksPerQuarter, Timing& timing) {
    std::size_t ticks = 0;
    bool hasNotes = false;
    while (!track.empty()) {
        ticks += track.variableNumber();
        const std::size_t status = track.number(1);
        // Tested before the mask below, which would turn 0xFF into 0xF0 and skip two bytes instead
        // of the event's own length.
        if (status == metaEvent) {
            const std::size_t type = track.number(1);
            Bytes data(track.take(track.variableNumber()));
            if (type == setTempo)
                timing.microsecondsPerQuarter.insert(data.number(3));
        } else {
            const std::size_t kind = status & 0xF0;
            hasNotes = hasNotes || kind == noteOn;
            track.take(kind == programChange || kind == channelPressure ? 1 : 2);
        }
    }
    // A track without notes, such as one that just sets the tempo, has no say in the length. The
    // division drops the remainder: at 480 ticks per quarter, 1930 ticks give 7720 / 480 = 16.
    if (hasNotes)
        timing.voiceSixteenths.insert(ticks * sixteenthsPerQuarter / ticksPerQuarter);
}

} // namespace

double musicSeconds(std::string_view midi) {
    Bytes file(midi);
    file.take(divisionOffset);
    const std::size_t ticksPerQuarter = file.number(2);
    Timing timing;
    while (!file.empty()) {
        file.take(chunkNameSize);
        readTrack(Bytes(file.take(file.number(4))), ticksPerQuarter, timing);
    }
    if (timing.microsecondsPerQuarter.size() != 1)
        throw Error("a tune must keep one tempo");
    if (timing.voiceSixteenths.size() != 1)
        throw Error("a tune needs voices of equal length");
    // Multiplies before dividing to keep precision: 16 sixteenths at 500000 microseconds per
    // quarter are 8000000 / 4, or 2 seconds.
    const std::size_t microseconds =
        *timing.voiceSixteenths.begin() * *timing.microsecondsPerQuarter.begin() / sixteenthsPerQuarter;
    return static_cast<double>(microseconds) / 1e6;
}

} // namespace kipzo::bake
