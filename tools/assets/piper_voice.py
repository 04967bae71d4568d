"""Piper's side of the asset build; runs inside the build's own virtual environment.

    piper_voice.py fetch NAME REVISION   prints the path of the voice's model, fetched from
                                         rhasspy/piper-voices into the model hub's own cache
    piper_voice.py serve MODEL THREADS   loads the model once, then speaks one request a line

A request is one JSON object a line on standard input:
    {"text": "...", "out": "file.wav", "length": 1.0, "noise": 0.667, "noise_w": 0.8, "peak": 0.5}
and each gets one answer line on standard output: `ok` or `error: what`.
"""

import json
import os
import sys
import wave

sys.dont_write_bytecode = True
SEED = 1


def fetch(name, revision):
    """Exit code 2: the hub answered that it has no such voice; 1: it could not be asked."""
    from huggingface_hub import hf_hub_download
    from huggingface_hub.errors import LocalEntryNotFoundError, RemoteEntryNotFoundError, RepositoryNotFoundError

    lang, _speaker, _quality = name.split("-", 2)
    folder = "/".join([lang.split("_")[0], lang] + name.split("-")[1:])
    try:
        for ext in (".onnx.json", ".onnx"):
            path = hf_hub_download("rhasspy/piper-voices", f"{folder}/{name}{ext}", revision=revision)
    except (RemoteEntryNotFoundError, RepositoryNotFoundError) as e:
        print(f"no such voice: {type(e).__name__}", file=sys.stderr)
        sys.exit(2)
    except LocalEntryNotFoundError as e:
        # Raised when the file is not in the cache and the hub was not reached, or
        # answered 404 without saying why (as a caching proxy may).
        if getattr(getattr(e.__cause__, "response", None), "status_code", None) == 404:
            print("no such voice: 404", file=sys.stderr)
            sys.exit(2)
        sys.exit("the hub cannot be reached and the voice is not in its cache")
    print(path)


def serve(model, threads):
    import onnxruntime
    from piper import PiperVoice, SynthesisConfig
    from piper.config import PiperConfig

    # Few threads: the build runs one of these per worker and keeps the cores busy itself.
    # The graph as it is: optimising it costs more time than it saves on a short sentence.
    opts = onnxruntime.SessionOptions()
    opts.intra_op_num_threads = threads
    opts.inter_op_num_threads = 1
    opts.graph_optimization_level = onnxruntime.GraphOptimizationLevel.ORT_DISABLE_ALL
    with open(model + ".json", encoding="utf-8") as f:
        config = PiperConfig.from_dict(json.load(f))
    with open(model, "rb") as f:
        graph = f.read()
    print("ready", flush=True)
    for line in sys.stdin:
        try:
            req = json.loads(line)
            # The voice draws random noise; a session seeded afresh for each sentence says
            # it the same way whatever was said before it, so a build is repeatable.
            onnxruntime.set_seed(SEED)
            voice = PiperVoice(config=config, session=onnxruntime.InferenceSession(
                graph, sess_options=opts, providers=["CPUExecutionProvider"]))
            syn = SynthesisConfig(length_scale=req["length"], noise_scale=req["noise"],
                                  noise_w_scale=req["noise_w"], volume=req["peak"])
            tmp = req["out"] + ".part"
            with wave.open(tmp, "wb") as w:
                voice.synthesize_wav(req["text"], w, syn_config=syn)
            os.replace(tmp, req["out"])
            print("ok", flush=True)
        except Exception as e:  # one bad request must not end the others
            print(f"error: {type(e).__name__}: {e}".replace("\n", " "), flush=True)


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "fetch":
        fetch(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "serve":
        serve(sys.argv[2], int(sys.argv[3]))
    else:
        sys.exit(__doc__)
