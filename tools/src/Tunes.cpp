/*
 * Turns tunes held as short letter strings into MIDI songs and writes each to its own file. The
 * strings are parsed into notes and chords whose lengths count units; the arranging code turns
 * those into absolute ticks and appends them to the tracks of one Arranger per song. Dances and
 * songs play the tune once per pass with changing instruments and close on a held chord, while a
 * canon staggers copies of the melody over a drone. Tempo and meter are filled in last, just
 * before writing.
 */
#include "Jobs.h"
#include "Midi.h"

#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace gen {
namespace {

constexpr int kTicks = 480;  // per quarter note

// ---- a small reader for melodies written in the usual folk-tune letter notation
// Upper-case C is middle C, lower-case an octave higher, ',' and '\'' shift an
// octave, ^ _ = are sharp, flat and natural, a number after a note multiplies
// the unit length and "/2" halves it; z is a rest; bar lines are ignored.

struct Note {
    int key;  // -1 for a rest
    // Counting in halves keeps "/2" exact in an int: a plain note is 2, "B/2" is 1 and "B3/2" is
    // 3.
    int units2;  // length in half units
};

// Semitones above C, the same for both cases of the letter. Outside A to G, at() throws
// std::out_of_range, which rejects a wrong letter in a tune or chord text.
int letterPitch(char letter) {
    static const std::map<char, int> pitch = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    return pitch.at(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
}

// Each note is taken in a fixed order: accidentals, letter, octave marks, length. With sharps "F",
// "f2" becomes key 60 + 5 + 12 + 1 = 78 and units2 4.
std::vector<Note> readMelody(const std::string& text, const std::string& sharps) {
    std::vector<Note> notes;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '|' || c == ':' || c == '\n') {
            ++i;
            continue;
        }
        int accidental = 0;
        bool explicitAccidental = false;
        // c keeps the first sign, so the loop is left through the break. Signs add up: "^^" raises
        // by 2.
        while (c == '^' || c == '_' || c == '=') {
            explicitAccidental = true;
            accidental += text[i] == '^' ? 1 : text[i] == '_' ? -1 : 0;
            ++i;
            if (text[i] != '^' && text[i] != '_' && text[i] != '=') break;
        }
        const char letter = text[i++];
        int key = -1;
        if (letter != 'z') {
            if (!std::isalpha(static_cast<unsigned char>(letter))) throw std::runtime_error("bad note in tune");
            key = 60 + letterPitch(letter) + (std::islower(static_cast<unsigned char>(letter)) ? 12 : 0);
            const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            // A written sign replaces the signature instead of adding to it, so "=F" gives 65
            // where F is sharp. It holds for that one note, not for the rest of the bar.
            if (!explicitAccidental && sharps.find(upper) != std::string::npos) accidental = 1;
            key += accidental;
            while (i < text.size() && (text[i] == ',' || text[i] == '\'')) key += text[i++] == ',' ? -12 : 12;
        }
        int units2 = 2;
        if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            int n = 0;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) n = n * 10 + (text[i++] - '0');
            units2 = 2 * n;
        }
        // After a slash with another digit nothing is consumed, and the next turn rejects the
        // slash as a bad note.
        if (i + 1 < text.size() && text[i] == '/' && text[i + 1] == '2') {
            units2 /= 2;
            i += 2;
        }
        notes.push_back({key, units2});
    }
    return notes;
}

// ---- chords: "G", "Em", "D7", with ":n" for n units instead of one bar

struct Chord {
    int root;   // pitch class
    bool minor;
    bool seventh;
    int units;  // length in units
};

// Bar lines are skipped, so a chord's place follows from the lengths before it. Suffixes are read
// in the order sharp or flat, m, 7, length: "Em" gives root 4, minor, one bar; "G:4" gives root 7
// for 4 units.
std::vector<Chord> readChords(const std::string& text, int barUnits) {
    std::vector<Chord> chords;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '|') {
            ++i;
            continue;
        }
        Chord c{letterPitch(text[i++]), false, false, barUnits};
        if (i < text.size() && text[i] == '#') c.root = (c.root + 1) % 12, ++i;
        // Adding 11 lowers by a semitone without going negative, so the root stays within 0 to 11.
        if (i < text.size() && text[i] == 'b') c.root = (c.root + 11) % 12, ++i;
        if (i < text.size() && text[i] == 'm') c.minor = true, ++i;
        if (i < text.size() && text[i] == '7') c.seventh = true, ++i;
        if (i < text.size() && text[i] == ':') {
            ++i;
            int n = 0;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) n = n * 10 + (text[i++] - '0');
            c.units = n;
        }
        chords.push_back(c);
    }
    return chords;
}

// ---- arrangement

enum class Style { Jig, Reel, Song, Canon };

// One time through the tune with its own instruments. The octave shift moves the harmony too, but
// not chords or bass. A canon uses an entry per voice and reads just melody and octave.
struct Pass {
    int melody;         // GM program of the tune
    int octave;         // shift of the tune in octaves
    int harmony;        // GM program of a line a third below, -1 for none
    int chords;         // GM program of the accompaniment, -1 for none
    int bass;           // GM program of the bass, -1 for none
};

// barUnits * unitTicks has to equal one bar of the meter: 6 * 240 = 1440 ticks for 6/8, 8 * 240 =
// 1920 for 4/4. The meter's denominator is a power of two, so 3 means eighths.
struct TuneSpec {
    std::string file;
    std::string title;
    std::string sharps;
    int unitTicks;      // length of one unit of the melody
    int barUnits;
    int quarterBpm;
    int meterNumerator;
    int meterDenominatorPower;
    Style style;
    std::string melody;  // one time through the tune
    std::string chords;  // the same length as the melody
    std::vector<Pass> passes;
    int canonVoices = 0;
    int canonRepeats = 0;
    int canonEntryBars = 0;
};

struct Arranger {
    MidiSong song;
    std::map<std::pair<std::string, int>, std::size_t> trackOf;
    int nextChannel = 0;

    // Finds or creates the track for this role and program, so an instrument that returns in a
    // later pass keeps its channel. Volume and pan count just at creation. With channel 9 skipped,
    // the 16 MIDI channels leave room for 15 different pairs in one song.
    MidiTrack& track(const std::string& role, int program, int volume, int pan) {
        const auto key = std::make_pair(role, program);
        auto hit = trackOf.find(key);
        if (hit != trackOf.end()) return song.tracks[hit->second];
        if (nextChannel == 9) ++nextChannel;  // leave the drum channel alone
        MidiTrack t;
        t.name = role;
        t.channel = nextChannel++;
        t.program = program;
        t.volume = volume;
        t.pan = pan;
        song.tracks.push_back(t);
        trackOf[key] = song.tracks.size() - 1;
        return song.tracks.back();
    }
};

// Pitch classes of the key signature: "F" raises 5 to 6 and gives 0, 2, 4, 6, 7, 9, 11. The tonic
// plays no part, so modes need nothing special.
std::set<int> scaleOf(const std::string& sharps) {
    std::set<int> pcs;
    for (char c : std::string("CDEFGAB")) pcs.insert((letterPitch(c) + (sharps.find(c) != std::string::npos ? 1 : 0)) % 12);
    return pcs;
}

// Tries the minor third, then the major, and takes the first that lies in the scale. With F sharp,
// B at 83 passes over 80 and takes 79, while A at 81 takes 78. If neither fits, it settles for 3
// semitones.
int thirdBelow(int key, const std::set<int>& scale) {
    for (int step : {3, 4})
        if (scale.count(((key - step) % 12 + 12) % 12) != 0) return key - step;
    return key - 3;
}

// Tones are stacked on the root and may pass 11: D7 gives 2, 6, 9, 12. Callers fold them into
// their own range.
std::vector<int> chordTones(const Chord& c) {
    std::vector<int> tones = {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
    if (c.seventh) tones.push_back(c.root + 10);
    return tones;
}

// Melody and harmony of one pass, starting at tick `start`; returns its length.
std::uint32_t placeMelody(Arranger& a, const TuneSpec& spec, const Pass& pass, std::uint32_t start, int velocity) {
    const std::vector<Note> notes = readMelody(spec.melody, spec.sharps);
    const std::set<int> scale = scaleOf(spec.sharps);
    MidiTrack* harmony = pass.harmony >= 0 ? &a.track("Tweede stem", pass.harmony, 78, 84) : nullptr;
    MidiTrack& lead = a.track("Melodie", pass.melody, 104, 56);
    std::uint32_t t = start;
    for (const Note& n : notes) {
        const auto len = static_cast<std::uint32_t>(n.units2 * spec.unitTicks / 2);
        if (n.key >= 0) {
            const int key = n.key + 12 * pass.octave;
            // a slightly stronger first beat gives the dance its lilt
            const bool strong = ((t - start) % static_cast<std::uint32_t>(spec.unitTicks * spec.barUnits)) == 0;
            // Stopping 12 ticks early leaves a gap, so a repeated pitch is struck anew; an eighth
            // sounds for 228 of its 240 ticks. Notes of 24 ticks or less keep their full length. t
            // still advances by the whole length, so the beat does not shift.
            lead.notes.push_back({t, len > 24 ? len - 12 : len, key, velocity + (strong ? 12 : 0)});
            if (harmony != nullptr)
                harmony->notes.push_back({t, len > 24 ? len - 12 : len, thirdBelow(key, scale), velocity - 18});
        }
        t += len;
    }
    return t - start;
}

// Walks the chords unit by unit and lets the style pick the units that carry bass or chord. length
// is what placeMelody returned, so the melody has to be placed first.
void placeAccompaniment(Arranger& a, const TuneSpec& spec, const Pass& pass, std::uint32_t start, std::uint32_t length) {
    const std::vector<Chord> chords = readChords(spec.chords, spec.barUnits);
    MidiTrack* chordTrack = pass.chords >= 0 ? &a.track("Begeleiding", pass.chords, 70, 76) : nullptr;
    MidiTrack* bassTrack = pass.bass >= 0 ? &a.track("Bas", pass.bass, 96, 64) : nullptr;
    const auto unit = static_cast<std::uint32_t>(spec.unitTicks);
    std::uint32_t t = start;
    for (const Chord& c : chords) {
        const std::vector<int> tones = chordTones(c);
        for (int u = 0; u < c.units; ++u) {
            const std::uint32_t at = t + static_cast<std::uint32_t>(u) * unit;
            // Leaves just this chord, but later ones start past the limit and break at once.
            // Surplus chords are thus cut, while too short a chord text leaves the end
            // unaccompanied.
            if (at >= start + length) break;
            // Counted from the start of the pass, not of the chord, so a half-bar chord keeps to
            // the bar's pattern.
            const int inBar = static_cast<int>(((at - start) / unit) % static_cast<std::uint32_t>(spec.barUnits));
            bool bassHit = false;
            bool chordHit = false;
            int bassTone = c.root;
            std::uint32_t bassLen = unit;
            // Bass on the first eighth of each group of three, chord on the third. The bass lasts
            // just under two eighths, so it ends as the chord comes in.
            if (spec.style == Style::Jig) {
                bassHit = inBar == 0 || inBar == 3;
                chordHit = inBar == 2 || inBar == 5;
                bassTone = inBar == 0 ? c.root : c.root + 7;
                bassLen = 2 * unit;
            } else if (spec.style == Style::Reel) {
                bassHit = inBar == 0 || inBar == 4;
                chordHit = inBar == 2 || inBar == 6;
                bassTone = inBar == 0 ? c.root : c.root + 7;
                bassLen = 2 * unit;
            } else {
                bassHit = inBar % 4 == 0;
                chordHit = inBar % 4 == 2;
                bassTone = (inBar / 4) % 2 == 0 ? c.root : c.root + 7;
                bassLen = 2 * unit;
            }
            // Folds the tone into keys 36 to 47: for G the root 7 gives 43 and the fifth, 14,
            // gives 38.
            if (bassHit && bassTrack != nullptr)
                bassTrack->notes.push_back({at, bassLen - 10, 36 + ((bassTone % 12) + 12) % 12, 84});
            // Folds the tones into keys 55 to 66, so chords stay close together as the harmony
            // changes: G gives 55, 59, 62. The + 12 is needed because tone - 55 is negative and %
            // keeps the sign.
            if (chordHit && chordTrack != nullptr)
                for (int tone : tones) chordTrack->notes.push_back({at, unit - 10, 55 + ((tone - 55) % 12 + 12) % 12, 58});
        }
        t += static_cast<std::uint32_t>(c.units) * unit;
    }
}

// Holds the last chord for one bar. Role names and programs match placeAccompaniment, so the notes
// land in the same tracks. The chord text must hold at least one chord for back().
void finalChord(Arranger& a, const TuneSpec& spec, const Pass& pass, std::uint32_t at) {
    const std::vector<Chord> chords = readChords(spec.chords, spec.barUnits);
    const Chord& last = chords.back();
    const auto len = static_cast<std::uint32_t>(spec.unitTicks * spec.barUnits);
    if (pass.bass >= 0) a.track("Bas", pass.bass, 96, 64).notes.push_back({at, len, 36 + last.root, 84});
    if (pass.chords >= 0)
        for (int tone : chordTones(last))
            a.track("Begeleiding", pass.chords, 70, 76).notes.push_back({at, len, 55 + ((tone - 55) % 12 + 12) % 12, 60});
}

// t carries the end of one pass to the start of the next and finally places the closing chord. At
// least one pass is required.
MidiSong arrangeDance(const TuneSpec& spec) {
    Arranger a;
    std::uint32_t t = 0;
    for (std::size_t i = 0; i < spec.passes.size(); ++i) {
        const Pass& pass = spec.passes[i];
        const std::uint32_t len = placeMelody(a, spec, pass, t, 78 + 4 * static_cast<int>(i % 2));
        placeAccompaniment(a, spec, pass, t, len);
        t += len;
    }
    finalChord(a, spec, spec.passes.back(), t);
    a.song.title = spec.title;
    return a.song;
}

// Voice v enters v * entry ticks late and then plays the melody canonRepeats times without a
// break. For Vader Jacob the tune lasts 64 * 240 = 15360 ticks and entry is 3840, so the fourth
// voice starts at 11520.
MidiSong arrangeCanon(const TuneSpec& spec) {
    Arranger a;
    const std::vector<Note> notes = readMelody(spec.melody, spec.sharps);
    const auto entry = static_cast<std::uint32_t>(spec.canonEntryBars * spec.barUnits * spec.unitTicks);
    std::uint32_t tuneLength = 0;
    for (const Note& n : notes) tuneLength += static_cast<std::uint32_t>(n.units2 * spec.unitTicks / 2);
    for (int v = 0; v < spec.canonVoices; ++v) {
        const Pass& pass = spec.passes[static_cast<std::size_t>(v) % spec.passes.size()];
        // The numbered role gives each voice its own track even when the modulo above makes two
        // share a pass. Four voices sit at pan 30, 52, 74 and 96.
        MidiTrack& voice = a.track("Stem " + std::to_string(v + 1), pass.melody, 96, 30 + 22 * v);
        for (int r = 0; r < spec.canonRepeats; ++r) {
            std::uint32_t t = entry * static_cast<std::uint32_t>(v) + tuneLength * static_cast<std::uint32_t>(r);
            for (const Note& n : notes) {
                const auto len = static_cast<std::uint32_t>(n.units2 * spec.unitTicks / 2);
                if (n.key >= 0) voice.notes.push_back({t, len > 24 ? len - 12 : len, n.key + 12 * pass.octave, 76 + (r == 0 ? 8 : 0)});
                t += len;
            }
        }
    }
    // a drone of tonic and fifth under the whole round
    const std::uint32_t total = tuneLength * static_cast<std::uint32_t>(spec.canonRepeats) +
                                entry * static_cast<std::uint32_t>(spec.canonVoices - 1);
    // Just the first letter of the chord text counts here; a sharp or flat behind it would be
    // ignored.
    const int tonic = letterPitch(spec.chords.at(0));
    MidiTrack& bass = a.track("Bas", 32, 88, 64);
    // For G, keys 43 and 50 alternate in half notes of 960 ticks; 76 of them fill the 72960 ticks
    // of Vader Jacob.
    const auto half = static_cast<std::uint32_t>(2 * kTicks);
    for (std::uint32_t t = 0; t < total; t += half)
        bass.notes.push_back({t, half - 20, 36 + tonic + ((t / half) % 2 == 0 ? 0 : 7), 78});
    bass.notes.push_back({total, 4 * static_cast<std::uint32_t>(kTicks), 36 + tonic, 78});
    a.song.title = spec.title;
    return a.song;
}

std::vector<TuneSpec> tunes() {
    const int flute = 73, fiddle = 110, violin = 40, accordion = 21, guitar = 24, bass = 32, harp = 46,
              whistle = 78, clarinet = 71, oboe = 68, bassoon = 70, recorder = 74, piano = 0, glockenspiel = 9,
              marimba = 12, pizzicato = 45, strings = 48, tuba = 58, musicBox = 10, horn = 60;
    std::vector<TuneSpec> list;

    // Irish Washerwoman, a jig in G
    {
        TuneSpec t;
        t.file = "Ierse-dans-1";
        t.title = "Ierse dans (The Irish Washerwoman)";
        t.sharps = "F";
        t.unitTicks = kTicks / 2;
        t.barUnits = 6;
        // Counted in quarters although a jig is felt in dotted quarters: 168 makes 112 such beats
        // a minute.
        t.quarterBpm = 168;
        t.meterNumerator = 6;
        t.meterDenominatorPower = 3;
        t.style = Style::Jig;
        const std::string a1 = "BGG DGG | BGB dcB | cAA EAA | cBc edc | BGG DGG | BGB dcB | cBc Adc | BGG G2z |";
        const std::string b1 = "bgg dgg | bgb dgb | aff dff | afa agf | egg dgg | cgg Bgg | cBc Adc | BGG G2z |";
        t.melody = a1 + a1 + b1 + b1;
        const std::string ca = "G G D D G G D G ";
        const std::string cb = "G G D D C C D G ";
        t.chords = ca + ca + cb + cb;
        t.passes = {{flute, 0, -1, guitar, bass}, {fiddle, 0, flute, guitar, bass}, {accordion, 0, -1, piano, bass},
                    {whistle, 0, fiddle, guitar, bass}};
        list.push_back(t);
    }
    // Drowsy Maggie, a reel in E dorian
    {
        TuneSpec t;
        t.file = "Ierse-dans-2";
        t.title = "Ierse dans (Drowsy Maggie)";
        t.sharps = "FC";
        t.unitTicks = kTicks / 2;
        t.barUnits = 8;
        t.quarterBpm = 176;
        t.meterNumerator = 4;
        t.meterDenominatorPower = 2;
        t.style = Style::Reel;
        const std::string a1 = "E2BE dEBE | E2BE AFDF | E2BE dEBE | BABc dAFD |";
        const std::string b1 =
            "d2fd c2ec | defg afge | d2fd c2ec | BABc dAFA | d2fd c2ec | defg afge | afge fdec | BABc dAFD |";
        t.melody = a1 + a1 + b1;
        // 8 + 8 + 8 + 4 + 4 = 32 units, as long as a1; cb likewise covers the 64 units of b1.
        const std::string ca = "Em D Em D:4 G:4 ";
        const std::string cb = "D:4 A:4 D D:4 A:4 G:4 D:4 D:4 A:4 D D:4 A:4 G:4 D:4 ";
        t.chords = ca + ca + cb;
        t.passes = {{fiddle, 0, -1, guitar, bass}, {flute, 0, -1, guitar, bass}, {violin, 0, flute, accordion, bass},
                    {whistle, 0, fiddle, guitar, bass}};
        list.push_back(t);
    }
    // Vader Jacob, a round for four voices
    {
        TuneSpec t;
        t.file = "Vader-Jacob";
        t.title = "Vader Jacob (canon)";
        t.sharps = "F";
        t.unitTicks = kTicks / 2;
        t.barUnits = 8;
        t.quarterBpm = 116;
        t.meterNumerator = 4;
        t.meterDenominatorPower = 2;
        t.style = Style::Canon;
        t.melody = "G2A2 B2G2 | G2A2 B2G2 | B2c2 d4 | B2c2 d4 | dedc B2G2 | dedc B2G2 | G2D2 G4 | G2D2 G4 |";
        t.chords = "G";
        t.passes = {{clarinet, 0, -1, -1, -1}, {oboe, 0, -1, -1, -1}, {flute, 1, -1, -1, -1}, {bassoon, -1, -1, -1, -1}};
        t.canonVoices = 4;
        t.canonRepeats = 4;
        t.canonEntryBars = 2;
        list.push_back(t);
    }
    // Altijd is Kortjakje ziek
    {
        TuneSpec t;
        t.file = "Altijd-is-Kortjakje-ziek";
        t.title = "Altijd is Kortjakje ziek";
        t.sharps = "";
        t.unitTicks = kTicks / 2;
        t.barUnits = 8;
        t.quarterBpm = 104;
        t.meterNumerator = 4;
        t.meterDenominatorPower = 2;
        t.style = Style::Song;
        const std::string a1 = "C2C2 G2G2 | A2A2 G4 | F2F2 E2E2 | D2D2 C4 |";
        const std::string b1 = "G2G2 F2F2 | E2E2 D4 | G2G2 F2F2 | E2E2 D4 |";
        t.melody = a1 + b1 + a1;
        const std::string ca = "C F:4 C:4 F:4 C:4 G:4 C:4 ";
        const std::string cb = "C:4 F:4 C:4 G:4 C:4 F:4 C:4 G:4 ";
        t.chords = ca + cb + ca;
        t.passes = {{musicBox, 1, -1, harp, pizzicato}, {recorder, 0, -1, guitar, bass},
                    {glockenspiel, 1, clarinet, strings, bass}, {flute, 0, oboe, harp, pizzicato}};
        list.push_back(t);
    }
    // Alle eendjes zwemmen in het water
    {
        TuneSpec t;
        t.file = "Alle-eendjes";
        t.title = "Alle eendjes zwemmen in het water";
        t.sharps = "";
        t.unitTicks = kTicks / 2;
        t.barUnits = 8;
        t.quarterBpm = 120;
        t.meterNumerator = 4;
        t.meterDenominatorPower = 2;
        t.style = Style::Song;
        t.melody = "C2D2 E2F2 | G4 G4 | A2A2 A2A2 | G8 | A2A2 A2A2 | G8 | F2F2 F2F2 | E4 E4 | D2D2 D2D2 | C8 |";
        t.chords = "C C F C F C F C G C";
        t.passes = {{marimba, 0, -1, accordion, tuba}, {clarinet, 0, -1, accordion, tuba},
                    {horn, 0, clarinet, accordion, tuba}, {accordion, 0, -1, piano, tuba}, {marimba, 1, flute, accordion, tuba}};
        list.push_back(t);
    }
    return list;
}

}  // namespace

void writeTunes(const Output& out) {
    for (const TuneSpec& spec : tunes()) {
        MidiSong song = spec.style == Style::Canon ? arrangeCanon(spec) : arrangeDance(spec);
        // Has to be the value the unitTicks were derived from, or all lengths would scale against
        // the tempo.
        song.ticksPerQuarter = kTicks;
        // Integer division drops the fraction: 168 gives 357142, 120 exactly 500000.
        song.microsPerQuarter = 60000000 / spec.quarterBpm;
        song.meterNumerator = spec.meterNumerator;
        song.meterDenominatorPower = spec.meterDenominatorPower;
        writeMidi(out.data / "Geluid" / (spec.file + ".mid"), song);
    }
}

}  // namespace gen
