"""voice_check's judge; runs inside voice_check's own virtual environment.

    whisper_judge.py MODEL WORKERS THREADS CACHE [LANGUAGE] < requests.json > answers.json

A request list is [{"wav": "16 kHz mono file", "clip": "its hash", "said": "the line's words"},
...]; the answer
is the same list with "heard" (what Whisper wrote) and "said_norm" / "heard_norm" (both
through Whisper's own English text normaliser) added. A request that comes with "heard"
(another recogniser's words) is only normalised. What Whisper heard in a clip is written
to CACHE/CLIP.txt as soon as it is heard. LANGUAGE (default en) is the language Whisper
listens for; in any other, both texts go through Whisper's plain normaliser (lower case, no
punctuation), since the English one rewrites English words only.
"""

import json
import os
import re
import sys
import wave

sys.dont_write_bytecode = True


# A hum is the same sound however many m's spell it. Whisper writes a hum "Mmm", which its
# normaliser drops as a filler word; the lines write "Mmmm!". Both sides are spelt alike first.
HUM = re.compile(r"\b[Mm]{2,}\b")
# The most tokens Whisper may write for a clip: a few, then so many a second of sound.
TOKENS_LEAD, TOKENS_PER_SECOND, MAX_TOKENS = 12, 8, 120
NO_REPEAT = 6  # part of voice_check's JUDGE_VERSION


def hums_alike(text):
    return HUM.sub("mmmm", text)


def samples(path):
    import numpy as np

    with wave.open(path, "rb") as w:
        if (w.getframerate(), w.getnchannels(), w.getsampwidth()) != (16000, 1, 2):
            raise SystemExit(f"{path}: not 16 kHz mono 16-bit")
        data = np.frombuffer(w.readframes(w.getnframes()), dtype=np.int16)
    return data.astype(np.float32) / 32768.0


def hear(asr, todo, threads, cache, language="en"):
    import torch

    torch.set_num_threads(threads)
    # The language and transcription named, so a short clip is never taken for another language;
    # greedy decoding, one pass (no beams, no temperature fallback): a clip gives one answer.
    # No more words than the clip can hold, and no run of words written twice: a voice Whisper
    # half understands sent it round a loop ("de l'eau, de l'eau, ..." to the token limit), its
    # figure counting words no clip said. TOKENS_PER_SECOND is twice a fast speaker's rate, so
    # nothing said is cut; a run of NO_REPEAT tokens is three words or so, and no line of any
    # table says three words twice but one English line, whose "food in the" is three tokens.
    for i in range(0, len(todo), 4):
        batch = todo[i:i + 4]
        raw = [samples(r["wav"]) for r in batch]
        longest = max(len(x) for x in raw) / 16000
        tokens = min(MAX_TOKENS, int(TOKENS_LEAD + TOKENS_PER_SECOND * longest))
        heard = asr([{"raw": x, "sampling_rate": 16000} for x in raw], batch_size=len(batch),
                    generate_kwargs={"language": language, "task": "transcribe", "num_beams": 1,
                                     "do_sample": False, "max_new_tokens": tokens,
                                     "no_repeat_ngram_size": NO_REPEAT})
        for r, h in zip(batch, heard):
            # Kept at once: a judge that is stopped half way has lost nothing it heard.
            with open(os.path.join(cache, r["clip"] + ".txt"), "w", encoding="utf-8") as f:
                f.write(h["text"].strip())


def main():
    import torch
    from transformers import pipeline
    from transformers.utils import logging

    model, workers, threads, cache = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    language = sys.argv[5] if len(sys.argv) > 5 else "en"
    # One thread until the workers are forked: a forked OpenMP thread pool hangs.
    torch.set_num_threads(1)
    logging.set_verbosity_error()
    requests = json.load(sys.stdin)
    asr = pipeline("automatic-speech-recognition", model=model, device="cpu")
    todo = [r for r in requests if "heard" not in r]
    # Workers forked from one loaded model share its weights (1 GB) instead of each holding
    # a copy; a few threads each keep the cores busy, where one process with a thread per
    # core spins on a shared machine.
    children = []
    for k in range(min(workers, len(todo))):
        pid = os.fork()
        if pid == 0:
            code = 0
            try:
                hear(asr, todo[k::workers], threads, cache, language)
            except BaseException as e:  # noqa: BLE001 - the parent reports it
                print(f"{type(e).__name__}: {e}", file=sys.stderr)
                code = 1
            finally:
                os._exit(code)
        children.append(pid)
    failed = []
    for pid in children:
        _, status = os.waitpid(pid, 0)
        if status:
            failed.append(os.waitstatus_to_exitcode(status))
    if failed:
        sig = [-c for c in failed if c < 0]
        sys.exit(f"{len(failed)} of {len(children)} workers failed"
                 + (f" (signal {sig[0]}: out of memory?); what they heard is kept" if sig else ""))
    normalise = asr.tokenizer.normalize if language == "en" else asr.tokenizer.basic_normalize
    for r in requests:
        if "heard" not in r:
            with open(os.path.join(cache, r["clip"] + ".txt"), encoding="utf-8") as f:
                r["heard"] = f.read()
        r["said_norm"] = normalise(hums_alike(r["said"]))
        r["heard_norm"] = normalise(hums_alike(r["heard"]))
    json.dump(requests, sys.stdout)


if __name__ == "__main__":
    main()
