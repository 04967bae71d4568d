// The sound mixer: what it adds up, at what volume, for how long; the clips it decodes and the
// files it refuses.
#if KUBIKO_HAVE_SDL
#include "engine/backend/sdl/sdl_audio.h"
#include "support.h"

#include <fstream>
#include <iterator>

using namespace testing_support;
using engine::SdlAudio;

namespace {

// A 16-bit WAV whose every frame holds `value` (both channels of a stereo one: value, -value).
std::string toneWav(int frames, int16_t value, int rate = 22050, int channels = 1) {
    // Puts the lowest byte first whatever the host's byte order, as WAV fields need: le(22050, 4)
    // gives 22 56 00 00 in hex.
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += char((v >> (8 * i)) & 0xff);
        return s;
    };
    std::string pcm(size_t(frames) * size_t(channels) * 2, '\0');
    for (size_t i = 0; i < pcm.size(); i += 2) {
        // i counts bytes, so i / 2 is the sample's index, and with two channels the odd ones are
        // the right side. Going through uint16_t keeps the sign out of the shifts: -100 becomes
        // 0xff9c, stored as 9c ff.
        const auto v = uint16_t((i / 2) % size_t(channels) == 0 ? value : int16_t(-value));
        pcm[i] = char(v & 0xff);
        pcm[i + 1] = char(v >> 8);
    }
    const uint32_t block = uint32_t(channels) * 2;
    // 36 is what follows the RIFF size field ahead of the samples: 4 bytes of "WAVE", 24 of the
    // fmt chunk, 8 of the data chunk's header.
    return "RIFF" + le(36 + uint32_t(pcm.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) +
           le(uint32_t(channels), 2) + le(uint32_t(rate), 4) + le(uint32_t(rate) * block, 4) + le(block, 2) +
           le(16, 2) + "data" + le(uint32_t(pcm.size()), 4) + pcm;
}

struct Mixed {
    std::vector<int16_t> left, right;
};

// Doubles as the tests' clock: each call moves the sounding voices on by `frames`, so what a later
// call reads depends on the earlier ones. The mixer's output is interleaved, left at 2f and right
// at 2f + 1.
Mixed pull(SdlAudio& a, int frames) {
    std::vector<int16_t> out(size_t(frames) * 2);
    a.mixInto(out.data(), frames);
    Mixed m;
    for (int f = 0; f < frames; ++f) {
        m.left.push_back(out[size_t(2 * f)]);
        m.right.push_back(out[size_t(2 * f + 1)]);
    }
    return m;
}

TEST(SdlAudioMixer, AddsVoicesAtTheirVolumesForAsLongAsTheyLast) {
    TempDir dir;
    dir.write("short.wav", toneWav(100, 1000));
    dir.write("loop.wav", toneWav(30, 1000));
    dir.write("loud.wav", toneWav(50, 30000));
    dir.write("stereo.wav", toneWav(50, 100, 22050, 2));
    std::vector<std::string> errors;
    // The callback holds `errors` by reference, so it is declared before the mixer and outlives
    // it.
    auto a = SdlAudio::detached([&](const std::string& e) { errors.push_back(e); });
    const int shortVoice = a->play(dir.file("short.wav"), false, 1);
    const int loopVoice = a->play(dir.file("loop.wav"), true, 0.5f);
    // 200 frames outlast the 100-frame clip and take the 30-frame loop round six times: 1000 + 500
    // up to frame 99, then 500 alone.
    Mixed m = pull(*a, 200);
    EXPECT_EQ(m.left[0], 1500);
    EXPECT_EQ(m.right[99], 1500);
    EXPECT_EQ(m.left[100], 500) << "the one-shot has ended, the loop goes round";
    EXPECT_EQ(m.left[199], 500);
    EXPECT_FALSE(a->voicePlaying(shortVoice));
    EXPECT_TRUE(a->voicePlaying(loopVoice));

    a->setVolume(loopVoice, 0.25f);
    EXPECT_EQ(pull(*a, 1).left[0], 250);
    a->stop(loopVoice);
    EXPECT_FALSE(a->voicePlaying(loopVoice));
    EXPECT_EQ(pull(*a, 1).left[0], 0);

    // Two loud clips together are clipped, not wrapped round; a stereo clip keeps its sides.
    a->play(dir.file("loud.wav"), false, 1);
    a->play(dir.file("loud.wav"), false, 1);
    a->play(dir.file("stereo.wav"), false, 1);
    // The sums are 60100 on the left and 59900 on the right; wrapped to 16 bits, the left would
    // read -5436.
    m = pull(*a, 1);
    EXPECT_EQ(m.left[0], 32767);
    EXPECT_EQ(m.right[0], 32767);
    // Longer than the 50-frame clips, so all three end and the stereo clip is next heard alone.
    pull(*a, 100);
    a->play(dir.file("stereo.wav"), false, 1);
    m = pull(*a, 1);
    EXPECT_EQ(m.left[0], 100);
    EXPECT_EQ(m.right[0], -100);
    pull(*a, 100);

    // Paused, what plays holds its place; a clip started meanwhile plays.
    const int held = a->play(dir.file("loop.wav"), true, 1);
    a->setPaused(true);
    const int fresh = a->play(dir.file("short.wav"), false, 0.5f);
    EXPECT_EQ(pull(*a, 1).left[0], 500);
    EXPECT_TRUE(a->voicePlaying(held));
    a->setPaused(false);
    // `held` comes back at its full 1000, while `fresh`, one frame in since the pause, adds 500.
    EXPECT_EQ(pull(*a, 1).left[0], 1000 + 500);
    EXPECT_TRUE(a->voicePlaying(fresh));
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

TEST(SdlAudioMixer, EveryChannelBusySkipsTheClip) {
    TempDir dir;
    dir.write("a.wav", toneWav(10, 1));
    auto a = SdlAudio::detached([](const std::string&) {});
    // Looped, so that no voice ends and frees its channel.
    for (int i = 0; i < SdlAudio::kMaxChannels; ++i)
        ASSERT_GT(a->play(dir.file("a.wav"), true, 1), 0) << i;
    EXPECT_EQ(a->play(dir.file("a.wav"), true, 1), 0);
    // Every voice adds exactly 1, so the sum counts the voices: the refused clip added none.
    EXPECT_EQ(pull(*a, 1).left[0], SdlAudio::kMaxChannels);
}

TEST(SdlAudioMixer, TheClipCacheStaysBoundedAndNeverDropsASoundingClip) {
    TempDir dir;
    // Each mono clip fills a third of the cache, so three fit and the fourth needs one let go.
    const int frames = int(SdlAudio::kCacheBytes / sizeof(int16_t) / 3);
    for (int i = 0; i < 4; ++i)
        dir.write("c" + std::to_string(i) + ".wav", toneWav(frames, int16_t(100 * (i + 1))));
    auto a = SdlAudio::detached([](const std::string&) {});
    const int music = a->play(dir.file("c0.wav"), true, 1);
    // Stopped at once, these clips no longer sound and may be let go, unlike c0, which is older
    // but still looping.
    for (int i = 1; i < 4; ++i)
        a->stop(a->play(dir.file("c" + std::to_string(i) + ".wav"), false, 1));
    EXPECT_LE(a->cachedBytes(), SdlAudio::kCacheBytes);
    EXPECT_TRUE(a->voicePlaying(music));
    EXPECT_EQ(pull(*a, 1).left[0], 100) << "the oldest clip still sounds, so it stayed";
    // Played again, a clip let go is decoded afresh.
    a->stop(music);
    const int again = a->play(dir.file("c1.wav"), false, 1);
    // 200 is the value written into c1 alone, so another clip's samples would show here.
    EXPECT_EQ(pull(*a, 1).left[0], 200);
    EXPECT_TRUE(a->voicePlaying(again));
}

TEST(SdlAudioDecode, ClipsAreDecodedAtTheMixersRateAndBadFilesRefused) {
    TempDir dir;
    SdlAudio::Samples s;
    std::string why;
    // A clip of another rate is resampled to the mixer's.
    dir.write("44k.wav", toneWav(44100, 1000, 44100, 2));
    ASSERT_TRUE(SdlAudio::decode(dir.file("44k.wav"), s, why)) << why;
    EXPECT_EQ(s.channels, 2);
    // One second at 44100 becomes about 22050 frames; the margin leaves room for the resampler's
    // ends.
    EXPECT_NEAR(double(s.frames()), 22050, 64);
    // With two interleaved channels the middle index equals the frame count; at an even 22050 that
    // is a left sample, hence 1000 and not -1000.
    EXPECT_NEAR(s.data[s.data.size() / 2], 1000, 2);

    const std::string music = std::string(KUBIKO_BUILT_ASSETS) + "/audio/Music/background.ogg";
    std::ifstream in(music, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A file that
    // can't be opened gives an empty string, which skips the checks below.
    const std::string ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!ogg.empty()) {
        ASSERT_TRUE(SdlAudio::decode(music, s, why)) << why;
        EXPECT_EQ(s.channels, 1);
        EXPECT_GT(s.frames(), size_t(SdlAudio::kRate)) << "longer than a second";
        EXPECT_TRUE(std::any_of(s.data.begin(), s.data.end(), [](int16_t v) { return std::abs(v) > 1000; }));
    }

    struct Bad {
        const char* what;
        std::string bytes;
    };
    // The stand-alone Ogg bytes need their length of 6, since a plain literal would end at the
    // zero byte. The WAV cut to 30 bytes stops inside its fmt chunk, whereas the last case is a
    // whole header announcing zero bytes of data.
    const Bad bad[] = {
        {"empty", ""},
        {"text", "not a sound at all"},
        {"an Ogg header and nothing more", "OggS"},
        {"an Ogg stream cut short", ogg.empty() ? std::string("OggS\0\x02", 6) : ogg.substr(0, 200)},
        {"a WAV header and no data", toneWav(10, 1).substr(0, 30)},
        {"a WAV of no samples", toneWav(0, 1)},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        dir.write("bad", b.bytes);
        // Cleared so that the reason given for the previous case can't pass for this one's.
        why.clear();
        EXPECT_FALSE(SdlAudio::decode(dir.file("bad"), s, why));
        EXPECT_FALSE(why.empty());
    }
    EXPECT_FALSE(SdlAudio::decode(dir.file("missing.ogg"), s, why));
    EXPECT_FALSE(why.empty());
}

} // namespace
#endif
