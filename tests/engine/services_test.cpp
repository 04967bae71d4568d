// Preferences, asset keys, audio players and the random source.
#include "engine/audio.h"
#include "engine/probe.h"
#include "support.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace testing_support;

namespace {

std::string errors(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines)
        if (l.find("] error ") != std::string::npos) s += l + "\n";
    return s;
}

TEST(Prefs, ValuesSurviveARestartAndACrashBetweenWriteAndRename) {
    TempDir d;
    const std::string file = d.file("sub/prefs.json");
    std::vector<std::string> errs;
    auto onError = [&](const std::string& e) { errs.push_back(e); };
    {
        engine::Prefs p(file, onError);
        EXPECT_FALSE(p.has("reviewed"));
        p.set("reviewed", 1);
        p.set("musicOn", 0);
    }
    {
        engine::Prefs p(file, onError);
        EXPECT_EQ(p.get("reviewed"), 1);
        p.crashBeforeRename = true;
        p.set("reviewed", 7); // the process "dies" here: the new file is written, never renamed
        p.remove("musicOn");
    }
    engine::Prefs after(file, onError);
    EXPECT_EQ(after.get("reviewed"), 1);
    EXPECT_TRUE(after.has("musicOn"));
    EXPECT_TRUE(errs.empty());
}

std::string readAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An unreadable store starts empty with one error line, and the first write keeps
// what the file held as prefs.json.bad (replacing an older one) instead of losing it.
TEST(Prefs, AnUnreadableFileGivesOneErrorLineAndIsKeptAsBadBeforeTheNextWrite) {
    enum class Make { Text, NoAccess };
    struct Case {
        const char* name;
        Make make;
        const char* text;
        bool olderBad; // a prefs.json.bad from an earlier fault is already there
        const char* why;
    };
    const Case cases[] = {
        {"truncated", Make::Text, "{\"reviewed\": 1", false, "parse error"},
        {"not an object", Make::Text, "[1, 2]", true, "not a JSON object"},
        {"binary", Make::Text, "\x01\x02garbage", false, "parse error"},
        {"empty", Make::Text, "", true, "parse error"},
        {"no read permission", Make::NoAccess, "{\"reviewed\": 2}", false, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.make == Make::NoAccess && ::geteuid() == 0) continue; // root reads it anyway
        TempDir d;
        const std::string file = d.file("prefs.json"), bad = file + ".bad";
        if (c.olderBad) d.write("prefs.json.bad", "an older bad file");
        d.write("prefs.json", c.text);
        if (c.make == Make::NoAccess) fs::permissions(file, fs::perms::none);
        std::vector<std::string> errs;
        engine::Prefs p(file, [&](const std::string& e) { errs.push_back(e); });
        ASSERT_EQ(errs.size(), 1u);
        EXPECT_EQ(errs[0].find('\n'), std::string::npos) << errs[0];
        EXPECT_NE(errs[0].find("preferences " + file + " unreadable"), std::string::npos) << errs[0];
        EXPECT_NE(errs[0].find(c.why), std::string::npos) << errs[0];
        EXPECT_NE(errs[0].find("kept as " + bad), std::string::npos) << errs[0];
        EXPECT_FALSE(p.has("reviewed"));

        p.set("reviewed", 1);
        std::error_code ec;
        fs::permissions(bad, fs::perms::owner_read, fs::perm_options::add, ec);
        EXPECT_FALSE(ec) << bad;
        EXPECT_EQ(readAll(bad), c.text);
        engine::Prefs again(file, [&](const std::string& e) { errs.push_back(e); });
        EXPECT_EQ(again.get("reviewed"), 1);
        EXPECT_EQ(errs.size(), 1u);
    }
}

// Where the bad file cannot be kept, the store stays in memory: nothing is written over it.
TEST(Prefs, AnUnreadableFileThatCannotBeKeptIsNeverWrittenOver) {
    TempDir d;
    const std::string file = d.file("prefs.json");
    d.write("prefs.json", "{\"reviewed\": 1");
    d.write("prefs.json.bad/a folder in the way", "");
    std::vector<std::string> errs;
    engine::Prefs p(file, [&](const std::string& e) { errs.push_back(e); });
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_NE(errs[0].find("cannot keep it as " + file + ".bad"), std::string::npos) << errs[0];
    p.set("reviewed", 1);
    EXPECT_EQ(p.get("reviewed"), 1);
    EXPECT_EQ(readAll(file), "{\"reviewed\": 1");
    EXPECT_FALSE(fs::exists(file + ".tmp"));
}

// One bad value costs that key only: the others load, the bad one is named, and
// the file as it was is kept as .bad before the next write drops it.
TEST(Prefs, AValueThatIsNotAWholeNumberInRangeIsDroppedAlone) {
    const struct {
        const char* value;
        const char* why;
    } cases[] = {
        {"1.0", "is not a whole number"},   {"\"0\"", "is not a whole number"},
        {"false", "is not a whole number"}, {"null", "is not a whole number"},
        {"[1]", "is not a whole number"},   {"4294967296", "is out of range"},
        {"-2147483649", "is out of range"}, {"18446744073709551615", "is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TempDir d;
        const std::string file = d.file("prefs.json");
        const std::string text =
            std::string("{\"reviewed\": 1, \"sound\\nOn\": ") + c.value + ", \"musicOn\": 0}";
        d.write("prefs.json", text);
        std::vector<std::string> errs;
        engine::Prefs p(file, [&](const std::string& e) { errs.push_back(e); });
        ASSERT_EQ(errs.size(), 1u);
        EXPECT_EQ(errs[0].find('\n'), std::string::npos) << errs[0];
        EXPECT_NE(errs[0].find(std::string("value of \"sound?On\" ") + c.why), std::string::npos) << errs[0];
        EXPECT_NE(errs[0].find("kept as " + file + ".bad"), std::string::npos) << errs[0];
        EXPECT_EQ(p.get("reviewed"), 1);
        EXPECT_TRUE(p.has("musicOn"));
        EXPECT_FALSE(p.has("sound\nOn"));
        p.set("musicOn", 1);
        EXPECT_EQ(readAll(file + ".bad"), text);
        engine::Prefs again(file, [&](const std::string& e) { errs.push_back(e); });
        EXPECT_EQ(again.get("reviewed"), 1);
        EXPECT_EQ(again.get("musicOn"), 1);
        EXPECT_EQ(errs.size(), 1u);
    }
}

// A FIFO would block start-up and a device never ends: only a regular file of a sane size is
// read, and the error says which it was. What is not a regular file is never moved, replaced or
// written either (as root, --prefs /dev/zero once renamed the device and wrote JSON in its place):
// the store is kept in memory.
TEST(Prefs, OnlyARegularFileOfASaneSizeIsReadAndOnlyARegularFileWritten) {
    enum class Make { Fifo, LinkToZero, Folder, Huge };
    const struct {
        const char* name;
        Make make;
        const char* why;
    } cases[] = {
        {"a FIFO", Make::Fifo, "is not a regular file: it is neither read nor written"},
        {"a link to /dev/zero", Make::LinkToZero, "is not a regular file"},
        {"a folder", Make::Folder, "is not a regular file"},
        {"huge", Make::Huge, "larger than 65536 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        const std::string file = d.file("prefs.json");
        if (c.make == Make::Fifo) {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        }
        if (c.make == Make::LinkToZero) fs::create_symlink("/dev/zero", file);
        if (c.make == Make::Folder) fs::create_directories(d.path() / "prefs.json" / "inside");
        if (c.make == Make::Huge) d.write("prefs.json", "{\"reviewed\": 1" + std::string(70000, ' ') + "}");
        std::vector<std::string> errs;
        engine::Prefs p(file, [&](const std::string& e) { errs.push_back(e); });
        ASSERT_EQ(errs.size(), 1u);
        EXPECT_NE(errs[0].find(c.why), std::string::npos) << errs[0];
        EXPECT_FALSE(p.has("reviewed"));
        p.set("reviewed", 2);
        EXPECT_EQ(p.get("reviewed"), 2);
        EXPECT_EQ(errs.size(), 1u) << testing::PrintToString(errs);
        const bool regular = c.make == Make::Huge; // kept aside as .bad, then written anew
        EXPECT_EQ(engine::Prefs(file, [&](const std::string& e) { errs.push_back(e); }).get("reviewed"),
                  regular ? 2 : 0);
        EXPECT_TRUE(c.make != Make::Fifo || fs::is_fifo(file));
        EXPECT_TRUE(c.make != Make::LinkToZero || fs::read_symlink(file) == "/dev/zero");
        EXPECT_TRUE(c.make != Make::Folder || fs::is_directory(d.path() / "prefs.json" / "inside"));
        EXPECT_TRUE(regular || !fs::exists(file + ".bad"));
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(d.path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        const std::vector<std::string> left =
            regular ? std::vector<std::string>{"prefs.json", "prefs.json.bad", "prefs.json.lock"}
                    : std::vector<std::string>{"prefs.json"};
        EXPECT_EQ(names, left);
    }
}

// The temporary file of a write has a fresh name made exclusively, so a link
// planted at the old fixed name is never followed; leftovers of a killed write
// are cleared at the next start.
TEST(Prefs, WritesNeverFollowAPlantedLinkAndLeaveNoTemporaries) {
    TempDir d;
    const std::string file = d.file("prefs.json"), victim = d.file("victim");
    d.write("victim", "keep me");
    auto temporaries = [&] {
        int n = 0;
        for (auto& e : fs::directory_iterator(d.path()))
            n += e.path().filename().string().rfind("prefs.json.tmp", 0) == 0;
        return n;
    };
    std::vector<std::string> errs;
    auto onError = [&](const std::string& e) { errs.push_back(e); };
    {
        engine::Prefs p(file, onError);
        fs::create_symlink(victim, file + ".tmp");
        p.set("reviewed", 1);
        EXPECT_EQ(readAll(victim), "keep me");
        p.crashBeforeRename = true;
        p.set("reviewed", 2);
    }
    EXPECT_EQ(temporaries(), 2); // the planted link and the unfinished write
    engine::Prefs after(file, onError);
    EXPECT_EQ(temporaries(), 1) << "the unfinished write goes; the link, not of the store's making, stays";
    EXPECT_TRUE(fs::is_symlink(file + ".tmp"));
    EXPECT_EQ(after.get("reviewed"), 1);
    EXPECT_EQ(readAll(victim), "keep me");
    EXPECT_TRUE(errs.empty());
}

// A link in the store's place (kept with a user's other settings, say) stays a link: the file it
// leads to is read and replaced.
TEST(Prefs, ALinkToTheStoreStaysALink) {
    TempDir d;
    d.write("elsewhere/prefs.json", R"({"reviewed":1})");
    const std::string file = d.file("prefs.json");
    fs::create_symlink(d.file("elsewhere/prefs.json"), file);
    std::vector<std::string> errs;
    {
        engine::Prefs p(file, [&](const std::string& e) { errs.push_back(e); });
        EXPECT_EQ(p.get("reviewed"), 1);
        p.set("soundOn", 0);
    }
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(readAll(d.file("elsewhere/prefs.json")), "{\"reviewed\":1,\"soundOn\":0}\n");
    EXPECT_TRUE(errs.empty()) << testing::PrintToString(errs);
}

// Two instances of the game on one store: each write reads the file again under the store's
// lock and puts only its own changes over it, so neither loses the other's keys.
TEST(Prefs, TwoInstancesKeepEachOthersKeys) {
    TempDir d;
    const std::string file = d.file("prefs.json");
    std::vector<std::string> errs;
    auto onError = [&](const std::string& e) { errs.push_back(e); };
    {
        engine::Prefs b(file, onError), a(file, onError); // B starts first
        a.set("reviewed", 1);
        b.set("soundOn", 0);
        EXPECT_EQ(b.get("reviewed"), 1) << "B sees what A wrote once it writes";
        a.remove("reviewed");
        b.set("musicOn", 0);
        EXPECT_FALSE(b.has("reviewed")) << "nor does B put back what A removed";
    }
    engine::Prefs after(file, onError);
    EXPECT_FALSE(after.has("reviewed"));
    EXPECT_EQ(after.get("soundOn", 1), 0);
    EXPECT_EQ(after.get("musicOn", 1), 0);
    // Writing at once, many times over.
    {
        engine::Prefs a(file, onError), b(file, onError);
        std::thread other([&] {
            for (int i = 0; i < 25; ++i)
                b.set("b" + std::to_string(i), i);
        });
        for (int i = 0; i < 25; ++i)
            a.set("a" + std::to_string(i), i);
        other.join();
    }
    engine::Prefs both(file, onError);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(both.get("a" + std::to_string(i), -1), i);
        EXPECT_EQ(both.get("b" + std::to_string(i), -1), i);
    }
    EXPECT_TRUE(errs.empty()) << testing::PrintToString(errs);
}

// The start-up sweep takes only temporaries of the store's own making, and none while another
// instance is writing (whose temporary it would be).
TEST(Prefs, TheStartUpSweepTakesOnlyTheStoresOwnTemporaries) {
    const struct {
        const char* name;
        bool swept;
    } cases[] = {
        {"prefs.json.tmp.Ab3dE9", true},      {"prefs.json.tmpl", false},
        {"prefs.json.tmp-backup", false},     {"prefs.json.tmp.Ab3", false},
        {"prefs.json.tmp.Ab3dE9.old", false}, {"prefs.json.tmp.Ab3dE!", false},
        {"other.json.tmp.Ab3dE9", false},     {"prefs.json.tmp", false},
    };
    for (bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "another instance writing" : "nobody writing");
        TempDir d;
        const std::string file = d.file("prefs.json");
        for (const auto& c : cases)
            d.write(c.name, "a user's own file");
        const int held = ::open(d.file("prefs.json.lock").c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(held, 0);
        ASSERT_TRUE(!busy || ::flock(held, LOCK_EX) == 0);
        std::vector<std::string> errs;
        engine::Prefs p(file, [&](const std::string& e) { errs.push_back(e); });
        ::close(held);
        for (const auto& c : cases)
            EXPECT_EQ(fs::exists(d.file(c.name)), !(c.swept && !busy)) << c.name;
        EXPECT_TRUE(errs.empty()) << testing::PrintToString(errs);
    }
}

// The store never writes what it would refuse to read: it is written without spaces, and past
// the limit keys the game has not used go first, so a store padded by hand keeps the game's own.
TEST(Prefs, NothingIsWrittenThatWouldNotBeReadBack) {
    const struct {
        const char* name;
        int padding; // keys of "junk_NNNN": 0
        bool dropped;
    } cases[] = {
        {"4,000 keys, as a start read them", 4000, false},
        {"as many as fit, and the game's keys added", 4679, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        const std::string file = d.file("prefs.json");
        std::string text = "{\"reviewed\":1";
        for (int i = 0; i < c.padding; ++i) {
            char key[32];
            std::snprintf(key, sizeof key, ",\"junk_%04d\":0", i);
            text += key;
        }
        d.write("prefs.json", text + "}");
        ASSERT_LE(fs::file_size(file), size_t(engine::Prefs::kMaxBytes));
        std::vector<std::string> errs;
        {
            engine::Prefs p(file, [&](const std::string& e) { errs.push_back(e); });
            EXPECT_TRUE(errs.empty()) << testing::PrintToString(errs);
            EXPECT_TRUE(p.has("reviewed"));
            for (const char* key : {"soundOn", "musicOn", "aLongerKeyOfTheGamesOwn"})
                p.set(key, 0);
        }
        EXPECT_LE(fs::file_size(file), size_t(engine::Prefs::kMaxBytes));
        EXPECT_EQ(!errs.empty(), c.dropped) << testing::PrintToString(errs);
        for (const std::string& e : errs) // one line for each write that made room
            EXPECT_NE(e.find("keys the game does not use dropped, to stay within 65536 bytes"),
                      std::string::npos);
        const size_t said = errs.size();
        engine::Prefs again(file, [&](const std::string& e) { errs.push_back(e); });
        EXPECT_EQ(again.get("reviewed"), 1);
        EXPECT_TRUE(again.has("soundOn") && again.has("musicOn") && again.has("aLongerKeyOfTheGamesOwn"));
        EXPECT_EQ(again.has("junk_0000"), true) << "the first of them are kept";
        EXPECT_EQ(errs.size(), said) << "read back whole: " << testing::PrintToString(errs);
    }
}

// A write that fails says why in one line and leaves the file as it was, the change still to be
// written; a file size limit is such a failure, not the end of the process.
TEST(Prefs, AFailedWriteSaysWhyAndLosesNothing) {
    TempDir d;
    const std::string file = d.file("prefs.json");
    std::vector<std::string> errs;
    auto onError = [&](const std::string& e) { errs.push_back(e); };
    engine::Prefs p(file, onError);
    p.set("reviewed", 1);
    const std::string before = readAll(file);
    // As the app runs: SIGXFSZ ignored, so a write past the limit is EFBIG.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    p.set("soundOn", 0);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_EQ(errs[0],
              "preferences " + file + " not saved: write failed (File too large); the file is as it was");
    EXPECT_EQ(readAll(file), before);
    p.set("musicOn", 0); // the next write carries the one that failed
    engine::Prefs after(file, onError);
    EXPECT_EQ(after.get("soundOn", 1), 0);
    EXPECT_EQ(after.get("reviewed"), 1);
    EXPECT_EQ(errs.size(), 1u);
}

TEST(Prefs, ChangesShowInTheTrace) {
    Harness h;
    h.options.prefsFile = h.dir.file("prefs.json");
    auto& e = h.start(false);
    e.prefs().set("reviewed", 1);
    e.prefs().remove("reviewed");
    EXPECT_EQ(h.ok("frames 0"),
              (std::vector<std::string>{"[0.000] pref reviewed 1", "[0.000] pref reviewed null"}));
}

TEST(AssetStore, UnsafeKeysAreRefused) {
    const char* bad[] = {"../etc/passwd", "/etc/passwd", "Lines\\x", "a//b", "a/./b", "", "a/..", "SoundFx/"};
    for (const char* k : bad)
        EXPECT_FALSE(engine::AssetStore::validKey(k)) << k;
    const char* good[] = {"SoundFx/Cure", "SoundFx/cure", "Lines/GameWin/welldone3-03_REDO",
                          "Prefabs/Fireworks", "a..b/c"};
    for (const char* k : good)
        EXPECT_TRUE(engine::AssetStore::validKey(k)) << k;
}

TEST(AssetStore, KeysAreCaseSensitiveAndAMissingAssetIsOneErrorLine) {
    Harness h;
    h.dir.write("manifest.json", R"({"assets": {
        "SoundFx/Cure": {"kind": "audio", "file": "", "length": 1.5},
        "SoundFx/cure": {"kind": "audio", "file": "", "length": 0.5},
        "Evil/one": {"kind": "audio", "file": "../../outside.ogg", "length": 1}}})");
    auto& e = h.start(false);
    EXPECT_EQ(e.assets().clipLength("SoundFx/Cure"), 1.5);
    EXPECT_EQ(e.assets().clipLength("SoundFx/cure"), 0.5);
    EXPECT_EQ(e.assets().clipLength("SoundFx/CURE"), 0);
    EXPECT_EQ(e.assets().clipLength("SoundFx/CURE"), 0); // reported once
    EXPECT_EQ(e.assets().peek("Evil/one"), nullptr);     // a manifest file path may not climb out either
    const std::string errs = errors(h.ok("frames 0"));
    EXPECT_NE(errs.find("file of 'Evil/one' refused"), std::string::npos) << errs;
    EXPECT_NE(errs.find("missing audio SoundFx/CURE"), std::string::npos) << errs;
    EXPECT_EQ(std::count(errs.begin(), errs.end(), '\n'), 2) << errs;
}

const char* kAudioScene = R"({"objects": [{"name": "Voice", "components": [
    {"type": "AudioSource", "clip": "Lines/long"}, {"type": "AudioSource", "clip": "Music/loop", "loop": true}]}]})";

TEST(Audio, PlayingLastsTheClipOnTheEngineClockAndOneShotsDoNotCount) {
    Harness h;
    h.scene("S", kAudioScene);
    h.buildList({"S"});
    auto& e = h.start();
    e.assets().setClipLength("Lines/long", 1.0);
    e.assets().setClipLength("SoundFx/pop", 5.0);
    e.assets().setClipLength("Music/loop", 30.0);
    h.ok("frames 0");
    auto* voice = e.findPath("Voice")->getComponents<engine::AudioSource>()[0];
    auto* music = e.findPath("Voice")->getComponents<engine::AudioSource>()[1];
    EXPECT_FALSE(voice->isPlaying());
    voice->PlayOneShot("SoundFx/pop");
    EXPECT_FALSE(voice->isPlaying());
    voice->Play();
    music->Play();
    EXPECT_EQ(h.ok("frames 0"), (std::vector<std::string>{"[0.000] audio Voice oneshot SoundFx/pop",
                                                          "[0.000] audio Voice play Lines/long",
                                                          "[0.000] audio Voice:2 play Music/loop"}));
    h.ok("wait 0.95");
    EXPECT_TRUE(voice->isPlaying());
    h.ok("wait 0.05");
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    // Playing again restarts the clip from now.
    h.ok("wait 2");
    voice->Play();
    h.ok("wait 0.5");
    EXPECT_TRUE(voice->isPlaying());
}

// A sound card that remembers each voice's volume, as the backend was last told.
struct VolumeCard : engine::AudioOut {
    std::map<int, std::string> files;
    std::map<int, float> volumes;
    int next = 1;
    int play(const std::string& file, bool, float volume) override {
        files[next] = file;
        volumes[next] = volume;
        return next++;
    }
    void stop(int voice) override { volumes.erase(voice); }
    void setVolume(int voice, float volume) override {
        if (volumes.count(voice)) volumes[voice] = volume;
    }
    void setPaused(bool) override {}
    // The volume of the newest voice playing a file whose name holds `part` (-1: none).
    float volumeOf(const std::string& part) const {
        for (auto it = files.rbegin(); it != files.rend(); ++it)
            if (it->second.find(part) != std::string::npos && volumes.count(it->first))
                return volumes.at(it->first);
        return -1;
    }
};
struct CardBackend : engine::Backend {
    VolumeCard* card;
    explicit CardBackend(VolumeCard* c) : card(c) {}
    engine::AudioOut* audio() override { return card; }
};

class Ducking : public ::testing::Test {
  protected:
    void SetUp() override {
        h.dir.write("manifest.json", R"({"assets": {
            "Lines/hello": {"kind": "audio", "file": "audio/hello.ogg", "length": 1},
            "Lines/bye": {"kind": "audio", "file": "audio/bye.ogg", "length": 0.5},
            "SoundFx/pop": {"kind": "audio", "file": "audio/pop.ogg", "length": 2},
            "Music/loop": {"kind": "audio", "file": "audio/loop.ogg", "length": 30}}})");
        h.scene("S", R"({"objects": [
            {"name": "Narrator", "components": [{"type": "AudioSource", "clip": "Lines/hello"}]},
            {"name": "Fx", "components": [{"type": "AudioSource", "group": "effects"}]},
            {"name": "Music", "components": [{"type": "AudioSource", "clip": "Music/loop", "loop": true,
                                              "group": "music", "volume": 0.8}]}]})");
        h.buildList({"S"});
        h.backend = [this] { return std::make_unique<CardBackend>(&card); };
        h.start();
        h.ok("frames 1");
    }
    engine::AudioSource& player(const char* path) {
        return *h.engine->findPath(path)->getComponents<engine::AudioSource>()[0];
    }
    // The duck and restore lines of a command's answer, with their times.
    std::vector<std::string> mixLines(const std::vector<std::string>& out) {
        std::vector<std::string> r;
        for (auto& l : out)
            if (l.find("audio music ") != std::string::npos) r.push_back(l);
        return r;
    }
    float music() const { return card.volumeOf("loop"); }

    static constexpr float kFull = 0.8f, kDucked = 0.8f * 0.31623f; // -10 dB
    VolumeCard card;
    Harness h;
};

TEST_F(Ducking, MusicIsLoweredWhileALineSpeaksAndRestoredSoonAfterItEnds) {
    player("Music").Play();
    h.ok("frames 1");
    EXPECT_FLOAT_EQ(music(), kFull);
    EXPECT_FALSE(engine::AudioMix::musicDucked());
    // The line starts: the music steps back in the same frame.
    player("Narrator").Play();
    const double start = h.engine->time();
    auto out = mixLines(h.ok("frames 1"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("] audio music duck -10 dB"), std::string::npos) << out[0];
    EXPECT_NEAR(std::stod(out[0].substr(1)), start, 1e-3);
    EXPECT_TRUE(engine::AudioMix::musicDucked());
    EXPECT_NEAR(music(), kDucked, 1e-4);
    // It stays down for the whole line (1 s), and is back up 0.3 s after it ends.
    EXPECT_TRUE(mixLines(h.ok("wait 1.25")).empty());
    EXPECT_NEAR(music(), kDucked, 1e-4);
    out = mixLines(h.ok("wait 0.5"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("] audio music restore"), std::string::npos) << out[0];
    EXPECT_NEAR(std::stod(out[0].substr(1)), start + 1.0 + engine::AudioMix::kDuckHold, 0.02);
    EXPECT_FALSE(engine::AudioMix::musicDucked());
    EXPECT_FLOAT_EQ(music(), kFull);
}

TEST_F(Ducking, ChainedLinesAndVoiceOneShotsHoldTheDuckAndEffectsDoNot) {
    player("Music").Play();
    // An effect over the music does not duck it.
    player("Fx").PlayOneShot("SoundFx/pop");
    EXPECT_TRUE(mixLines(h.ok("wait 0.5")).empty());
    EXPECT_FLOAT_EQ(music(), kFull);
    // Two lines 0.1 s apart: one duck, one restore after the second.
    player("Narrator").Play();
    auto out = mixLines(h.ok("wait 1.1"));
    player("Narrator").setClip("Lines/bye");
    player("Narrator").Play();
    for (auto& l : mixLines(h.ok("wait 1")))
        out.push_back(l);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NE(out[0].find("duck"), std::string::npos);
    EXPECT_NE(out[1].find("restore"), std::string::npos);
    // A voice one-shot (2 s) ducks for its length too; music started meanwhile starts lowered.
    player("Narrator").PlayOneShot("SoundFx/pop");
    h.ok("frames 1");
    player("Music").Play();
    h.ok("frames 1");
    EXPECT_TRUE(engine::AudioMix::musicDucked());
    EXPECT_NEAR(music(), kDucked, 1e-4);
    h.ok("wait 2.4");
    EXPECT_FLOAT_EQ(music(), kFull);
}

TEST_F(Ducking, StoppedLinesMutedGroupsAndSilentMusicDoNotKeepItDown) {
    // No music playing: a line traces nothing.
    player("Narrator").Play();
    EXPECT_TRUE(mixLines(h.ok("wait 1.5")).empty());
    // A line stopped early: the music comes back 0.3 s after the stop, not after the clip.
    player("Music").Play();
    player("Narrator").Play();
    h.ok("wait 0.2");
    EXPECT_TRUE(engine::AudioMix::musicDucked());
    player("Narrator").Stop();
    h.ok("wait 0.4");
    EXPECT_FALSE(engine::AudioMix::musicDucked());
    EXPECT_FLOAT_EQ(music(), kFull);
    // The voice switched off in the settings: nothing is heard, so nothing steps back.
    engine::AudioMix::muted(engine::AudioGroup::Voice) = true;
    player("Narrator").Play();
    EXPECT_TRUE(mixLines(h.ok("wait 0.5")).empty());
    EXPECT_FLOAT_EQ(music(), kFull);
}

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    engine::Random r(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i)
        ints.push_back(r.range(0, 10));
    // Fixed: a change here changes every seeded game.
    EXPECT_EQ(ints, (std::vector<int>{2, 2, 9, 3, 6, 4, 4, 7}));
    engine::Random a(7), b(7);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.range(-5.f, 5.f), b.range(-5.f, 5.f));
}

TEST(Random, RangesKeepTheirEnds) {
    engine::Random r(3);
    int seen[3] = {};
    for (int i = 0; i < 3000; ++i) {
        const int v = r.range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        ++seen[v - 1];
    }
    for (int n : seen)
        EXPECT_GT(n, 900);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        const float f = r.range(0.f, 1.f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_GE(lo, 0.f);
    EXPECT_LE(hi, 1.f);
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

} // namespace
