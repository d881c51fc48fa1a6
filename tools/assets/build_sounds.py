#!/usr/bin/env python3
"""Turns the sound recipes into clips: OUT_DIR/<effect>.wav and OUT_DIR/<music>.ogg.

Notes and noise are synthesised here; sox adds the room, sets the level and writes the files.
assets/sound/README.md describes the recipes.
"""

import argparse
import hashlib
import json
import math
import random
import re
import subprocess
import sys
from array import array
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from functools import lru_cache
from itertools import accumulate, repeat
from operator import add, mul
from pathlib import Path

RATE = 44100
MUSIC_SYNTH_RATE = 22050  # The music has no high treble, and builds twice as fast this way.
HEADROOM = 0.05  # Sox clips at 1, so mixes stay quiet until their final level is set.
REVERB_TAIL_SECONDS = 3
VORBIS_QUALITY = 10  # Coding errors differ at the two ends of a loop; at lower qualities they leave a faint tick.
FINGERPRINTS_FILE = ".fingerprints.json"
SEMAPHORE_DIR = "/dev/shm"

CLIPPING_DB = -0.1
SILENT_DB = -40
MIN_MUSIC_SECONDS = 45
SEAM_FRAMES = 2048
MAX_SEAM_KINK = 3  # Times the sharpest bend of the waveform on either side of the seam.


class BuildError(Exception):
    """A fault to report without a traceback."""


def failed(step, error, remedy, where=None):
    """Says which step met an error of the system, on which file, and what to do about it."""
    return BuildError(f"{step}: {where or error.filename}: {error.strerror or error}. {remedy}")


def amplitude(decibels):
    return 10 ** (decibels / 20)


# What a recipe describes. Times are in seconds, pitches in hertz and levels in decibels.


@dataclass(frozen=True)
class Partial:
    ratio: float
    level: float
    decay: float


@dataclass(eq=False)
class Instrument:
    """A sum of fading sine waves. With a release it holds its notes; without, they ring out."""

    attack: float
    release: float
    vibrato: float
    partials: list = field(default_factory=list)


@dataclass(frozen=True)
class Tone:
    instrument: Instrument
    pitch: float
    end_pitch: float
    length: float


@dataclass(frozen=True)
class Noise:
    """Noise through a moving band-pass filter: a steady rush, or a crackle of so many grains a second."""

    centre: float
    end_centre: float
    length: float
    attack: float
    q: float
    grains: float


@dataclass(frozen=True)
class Event:
    start: float
    level: float
    sound: Tone | Noise


@dataclass
class Effect:
    peak: float
    room: float
    wet: float
    events: list = field(default_factory=list)


@dataclass
class Track:
    instrument: Instrument
    level: float
    pan: float
    step: float
    bars: int = 0
    events: list = field(default_factory=list)


@dataclass
class Music:
    peak: float
    room: float
    wet: float
    tempo: float
    beats: float
    bars: float
    tracks: list = field(default_factory=list)

    @property
    def seconds(self):
        return self.bars * self.beats * 60 / self.tempo


# Reading recipes.

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
OPTION_RANGES = {
    "at": (0, 10), "attack": (0.0001, 10), "bars": (1, 999), "beats": (1, 16), "decay": (0.001, 600),
    "fade": (-60, 60), "from": (20, 16000), "grains": (0, RATE), "length": (0.001, 10), "level": (-80, 12),
    "pan": (-1, 1), "peak": (SILENT_DB, 0), "q": (0.1, 50), "ratio": (0.1, 50), "release": (0, 10),
    "room": (0, 100), "step": (0, 16), "tempo": (20, 300), "to": (20, 16000), "vibrato": (0, 2), "wet": (-10, 10),
}  # fmt: skip


@dataclass
class Line:
    """One line of a recipe: a keyword, plain words and key=number options."""

    where: str
    keyword: str
    words: list
    settings: dict

    def error(self, message):
        return BuildError(f"{self.where}: {message}")

    def number(self, text, name, low, high):
        try:
            if low <= float(text) <= high:
                return float(text)
        except ValueError:
            pass
        raise self.error(f"{name} must be a number from {low} to {high}, not '{text}'")

    def options(self, *required, **defaults):
        """The values of the required options and then of the others, in the order given here."""
        values = dict.fromkeys(required) | defaults
        for key, text in self.settings.items():
            if key not in values:
                raise self.error(f"'{self.keyword}' has no option '{key}'")
            values[key] = self.number(text, key, *OPTION_RANGES[key])
        for key in required:
            if values[key] is None:
                raise self.error(f"'{self.keyword}' needs the option '{key}'")
        return list(values.values())

    def name(self):
        if len(self.words) != 1 or not re.fullmatch(r"[a-z0-9]+(-[a-z0-9]+)*", self.words[0]):
            raise self.error(f"'{self.keyword}' needs one name, in kebab-case")
        return self.words[0]

    def pitch(self, note):
        match = re.fullmatch(r"([A-G])([#b]?)([0-8])", note)
        if not match:
            raise self.error(f"'{note}' is not a note")
        letter, accidental, octave = match.groups()
        above_a4 = SEMITONES[letter] - SEMITONES["A"] + ACCIDENTALS[accidental] + 12 * (int(octave) - 4)
        return 440 * 2 ** (above_a4 / 12)

    def chord(self, text, instrument, length):
        """The tones of 'C4', of the chord 'C4+E4', of the slide 'C4>G4' or of the rest '-'."""
        if text == "-":
            return []
        slides = (note.partition(">") for note in text.split("+"))
        return [Tone(instrument, self.pitch(start), self.pitch(end or start), length) for start, _, end in slides]

    def instrument(self, name, instruments):
        if name not in instruments:
            raise self.error(f"there is no instrument '{name}'")
        return instruments[name]

    def expect(self, *keywords):
        if self.keyword not in keywords:
            raise self.error(f"expected {' or '.join(map(repr, keywords))}, not '{self.keyword}'")


def read_lines(path):
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        tokens = re.sub(r"(^|\s)#.*", "", text).split()
        if tokens:
            words = [token for token in tokens[1:] if "=" not in token]
            settings = dict(token.split("=", 1) for token in tokens[1:] if "=" in token)
            yield Line(f"{path}:{number}", tokens[0], words, settings)


def split_blocks(lines, *keywords):
    """Groups lines as (heading, body), where a heading is a line with one of the keywords."""
    blocks = []
    for line in lines:
        if line.keyword in keywords or not blocks:
            line.expect(*keywords)
            blocks.append((line, []))
        else:
            blocks[-1][1].append(line)
    for heading, body in blocks:
        if not body:
            raise heading.error(f"this {heading.keyword} is empty")
    return blocks


def parse_instrument(heading, body):
    instrument = Instrument(*heading.options(attack=0.002, release=0, vibrato=0))
    for line in body:
        line.expect("partial")
        instrument.partials.append(Partial(*line.options("ratio", "level", "decay")))
    return instrument


def parse_play(line, instruments):
    if len(line.words) < 2:
        raise line.error("'play' needs an instrument and at least one note")
    instrument = line.instrument(line.words[0], instruments)
    start, step, level, fade, length = line.options(at=0, step=0.06, level=0, fade=0, length=0.1)
    return [
        Event(start + index * step, level - index * fade, tone)
        for index, text in enumerate(line.words[1:])
        for tone in line.chord(text, instrument, length)
    ]


def parse_noise(line):
    *shape, start, level = line.options("from", "to", "length", attack=0.002, q=1, grains=0, at=0, level=0)
    noise = Noise(*shape)
    if noise.attack >= noise.length:
        raise line.error("the attack must be shorter than the length")
    return [Event(start, level, noise)]


def parse_effect(heading, body, instruments):
    effect = Effect(*heading.options(peak=-9, room=40, wet=-6))
    for line in body:
        line.expect("play", "noise")
        effect.events += parse_play(line, instruments) if line.keyword == "play" else parse_noise(line)
    if not effect.events:
        raise heading.error("this effect has only rests")
    return effect


def parse_bar(line, notes, track, music):
    beat_seconds = 60 / music.tempo
    beat = 0
    for note in notes:
        text, _, written_beats = note.partition(":")
        beats = line.number(written_beats, "a note's length", 0.05, music.beats) if written_beats else track.step
        start = (track.bars * music.beats + beat) * beat_seconds
        accent = 0 if beat == 0 else -2 if beat % 1 == 0 else -4
        tones = line.chord(text, track.instrument, beats * beat_seconds)
        track.events += [Event(start, accent, tone) for tone in tones]
        beat += beats
    track.bars += 1
    if not math.isclose(beat, music.beats, abs_tol=0.01):
        raise line.error(f"bar {track.bars} has {beat:g} beats, not {music.beats:g}")


def parse_music(heading, body, instruments):
    music = Music(*heading.options("peak", "room", "wet", "tempo", "beats", "bars"))
    for track_line, staves in split_blocks(body, "track"):
        instrument = track_line.instrument(track_line.name(), instruments)
        track = Track(instrument, *track_line.options(level=0, pan=0, step=1))
        for line in staves:
            line.expect("|")
            line.options()
            for bar in filter(str.strip, " ".join(line.words).split("|")):
                parse_bar(line, bar.split(), track, music)
        if track.bars != music.bars:
            raise track_line.error(f"this track has {track.bars} bars, not {music.bars:g}")
        music.tracks.append(track)
    return music


def define(table, name, heading, value):
    if name in table:
        raise heading.error(f"'{heading.name()}' is defined twice")
    table[name] = value


def read_recipes(source_dir):
    """Every effect and piece of music in the folder, by the name of its file."""
    blocks = [
        block
        for path in sorted(source_dir.glob("*.sound"))
        for block in split_blocks(read_lines(path), "instrument", "effect", "music")
    ]
    instruments, clips = {}, {}
    for heading, body in blocks:
        if heading.keyword == "instrument":
            define(instruments, heading.name(), heading, parse_instrument(heading, body))
    for heading, body in blocks:
        if heading.keyword == "effect":
            define(clips, heading.name() + ".wav", heading, parse_effect(heading, body, instruments))
        elif heading.keyword == "music":
            define(clips, heading.name() + ".ogg", heading, parse_music(heading, body, instruments))
    if not clips:
        raise BuildError(f"{source_dir}: no recipes")
    return clips


# Synthesis. Whole-list operations (map, accumulate) keep plain Python fast enough.

VIBRATO_HZ = 5
VIBRATO_ONSET_SECONDS = 0.5
DECAY_DB = -60


def geometric(first, last, count):
    """Values from first towards last, in equal ratios."""
    return accumulate(repeat((last / first) ** (1 / count), count - 1), mul, initial=first)


def mix_into(mix, samples, start=0):
    end = start + len(samples)
    mix.extend(repeat(0.0, end - len(mix)))
    mix[start:end] = map(add, mix[start:end], samples)


def fade_ends(samples, rising, falling):
    for count, direction, origin in ((rising, 1, 0), (falling, -1, -1)):
        for index in range(min(count, len(samples))):
            samples[origin + direction * index] *= math.sin(math.pi / 2 * index / count) ** 2


def tone_phases(tone, count, rate):
    """The phase of the fundamental at each sample, with the slide and the vibrato."""
    steps = list(geometric(math.tau * tone.pitch / rate, math.tau * tone.end_pitch / rate, round(tone.length * rate)))
    steps += repeat(math.tau * tone.end_pitch / rate, count - len(steps))
    if tone.instrument.vibrato:
        depth = 2 ** (tone.instrument.vibrato / 12) - 1
        for index in range(count):
            time = index / rate
            steps[index] *= 1 + depth * min(1, time / VIBRATO_ONSET_SECONDS) * math.sin(math.tau * VIBRATO_HZ * time)
    return list(accumulate(steps))


@lru_cache(maxsize=32)
def render_tone(tone, rate):
    instrument = tone.instrument
    ring = max(partial.decay for partial in instrument.partials)
    count = round(rate * (tone.length + instrument.release if instrument.release else ring))
    phases = tone_phases(tone, count, rate)
    samples = []
    for partial in instrument.partials:
        if partial.ratio * max(tone.pitch, tone.end_pitch) < 0.45 * rate:  # Higher ones would alias.
            decay = round(partial.decay * rate)
            envelope = geometric(amplitude(partial.level), amplitude(partial.level + DECAY_DB), decay)
            wave = map(math.sin, map(mul, phases, repeat(partial.ratio)))
            mix_into(samples, list(map(mul, wave, envelope)))
    fade_ends(samples, round(instrument.attack * rate), round(instrument.release * rate))
    return samples


def render_noise(noise, rate):
    dice = random.Random(repr(noise))
    count, rising = round(noise.length * rate), round(noise.attack * rate)
    density = noise.grains / rate if noise.grains else 1
    samples = []
    band_state = low_state = 0.0
    for index, centre in enumerate(geometric(noise.centre, noise.end_centre, count)):
        source = dice.uniform(-1, 1) if dice.random() < density else 0.0
        # A state-variable filter, which stays stable while its centre moves.
        g = math.tan(math.pi * centre / rate)
        band = (band_state + g * (source - low_state)) / (1 + g * (g + 1 / noise.q))
        band_state = 2 * band - band_state
        low_state += 2 * g * band
        envelope = (index / rising) ** 2 if index < rising else ((count - index) / (count - rising)) ** 3
        samples.append(band * envelope)
    peak = max(map(abs, samples)) or 1
    return [sample / peak for sample in samples]


def render_events(events, rate):
    mix = []
    for event in events:
        render = render_tone if isinstance(event.sound, Tone) else render_noise
        samples = map(mul, render(event.sound, rate), repeat(HEADROOM * amplitude(event.level)))
        mix_into(mix, list(samples), round(event.start * rate))
    return mix


# Finishing with sox.


def sox(*arguments, samples=None):
    """Runs sox repeatably and without dither; returns the finished process."""
    command = ["sox", "-R", "-D", *map(str, arguments)]
    try:
        result = subprocess.run(command, input=samples.tobytes() if samples else b"", capture_output=True, check=False)
    except FileNotFoundError:
        raise BuildError("sox is not installed") from None
    if result.returncode != 0:
        raise BuildError(f"{' '.join(command)}: {result.stderr.decode().strip()}")
    return result


def pipe(channels, rate=RATE):
    return ["-t", "f32", "-c", channels, "-r", rate, "-"]


def room(clip):
    """Takes out rumble and adds a stereo reverb, with time for it to die away."""
    damping, scale, width, delay_ms = 60, 90, 100, 12
    reverb = ["reverb", clip.room, damping, scale, width, delay_ms, clip.wet]
    return ["pad", 0, REVERB_TAIL_SECONDS, "highpass", 35, *reverb]


def build_effect(effect, path):
    dry = array("f", render_events(effect.events, RATE))
    trim_tail = ["reverse", "silence", 1, "1s", "-62d", "fade", "h", 0.03, "reverse"]
    finish = ["channels", 2, *room(effect), "lowpass", 12000, "gain", "-n", effect.peak, *trim_tail]
    sox(*pipe(1), "-b", 16, "-c", 2, path, *finish, samples=dry)


def build_music(music, path):
    tracks = [array("f", render_events(track.events, MUSIC_SYNTH_RATE)) for track in music.tracks]
    frames = max(round(music.seconds * MUSIC_SYNTH_RATE), *map(len, tracks))
    dry = array("f", [0]) * (frames * len(tracks))
    left, right = [], []
    for channel, (track, samples) in enumerate(zip(music.tracks, tracks)):
        dry[channel : len(samples) * len(tracks) : len(tracks)] = samples
        angle = (track.pan + 1) * math.pi / 4
        left.append(f"{channel + 1}v{amplitude(track.level) * math.cos(angle):.5f}")
        right.append(f"{channel + 1}v{amplitude(track.level) * math.sin(angle):.5f}")
    mixdown = ["remix", ",".join(left), ",".join(right), "rate", RATE, *room(music)]
    wet = array("f", sox(*pipe(len(tracks), MUSIC_SYNTH_RATE), *pipe(2), *mixdown, samples=dry).stdout)

    # What still rings after the last bar sounds under the first, as if the piece had been playing all along.
    length = 2 * round(music.seconds * RATE)
    loop = wet[:length]
    for index in range(length, len(wet)):
        loop[index % length] += wet[index]
    sox(*pipe(2), "-C", VORBIS_QUALITY, path, "gain", "-n", music.peak, samples=loop)


def build_clip(clip, path):
    (build_music if isinstance(clip, Music) else build_effect)(clip, path)


def fingerprint(clip):
    """Changes with the recipe, with the instruments that it uses and with this program."""
    return hashlib.sha256(Path(__file__).read_bytes() + repr(clip).encode()).hexdigest()


def build(clips, out_dir):
    record = out_dir / FINGERPRINTS_FILE
    try:
        out_dir.mkdir(parents=True, exist_ok=True)
        try:
            built = json.loads(record.read_text())
        except (FileNotFoundError, ValueError):
            built = {}
        for name in built.keys() - clips.keys():
            (out_dir / name).unlink(missing_ok=True)

        wanted = {name: fingerprint(clip) for name, clip in clips.items()}
        stale = [name for name in clips if built.get(name) != wanted[name] or not (out_dir / name).exists()]
        stale.sort(key=lambda name: isinstance(clips[name], Effect))  # Music takes longest, so it starts first.
        # An interrupted build must not pass for a whole one.
        record.write_text(json.dumps(wanted | dict.fromkeys(stale)))
    except OSError as error:
        raise failed("writing the clips", error, "Let this user write to that folder, or build into another.") from None
    with start_workers() as pool:
        for job in [pool.submit(build_clip, clips[name], out_dir / name) for name in stale]:
            job.result()
    record.write_text(json.dumps(wanted))
    print(f"sounds: {len(stale)} built, {len(clips) - len(stale)} up to date")


def start_workers():
    """A process for each core, to synthesise the clips side by side."""
    try:
        return ProcessPoolExecutor()
    except OSError as error:
        # The pool's locks are POSIX semaphores, which the C library keeps as files in this folder.
        remedy = "The workers' locks are kept there: let this user write to it, or mount a tmpfs there."
        raise failed("starting the processes that synthesise the clips", error, remedy, SEMAPHORE_DIR) from None


# Checking built clips.


def measure(path):
    """The length in seconds, and the peak and RMS levels in decibels."""
    report = sox(path, "-n", "stats").stderr.decode()
    found = [re.search(rf"^{label}\s+(\S+)", report, re.MULTILINE) for label in ("Length s", "Pk lev dB", "RMS lev dB")]
    return [float(match[1]) for match in found] if all(found) else [0, -math.inf, -math.inf]


def clicks_at_seam(path):
    """Whether the waveform bends much more sharply where the end meets the start than it does nearby."""
    samples = array("f", sox(path, *pipe(2)).stdout)
    around = samples[-2 * SEAM_FRAMES :] + samples[: 2 * SEAM_FRAMES]
    for channel in (around[0::2], around[1::2]):
        bends = [abs(a - 2 * b + c) for a, b, c in zip(channel, channel[1:], channel[2:])]
        across = slice(SEAM_FRAMES - 2, SEAM_FRAMES)
        if max(bends[across]) > MAX_SEAM_KINK * max(bends[: across.start] + bends[across.stop :]):
            return True
    return False


def check_clip(clip, path):
    """Prints the clip's measurements and yields its faults."""
    if not path.exists():
        yield "is missing: build the clips first"
        return
    seconds, peak, rms = measure(path)
    print(f"{path.name:28} {seconds:6.2f} s   peak {peak:6.1f} dB   RMS {rms:6.1f} dB")
    if peak > CLIPPING_DB:
        yield "clips"
    if peak < SILENT_DB:
        yield "is silent"
    if isinstance(clip, Music):
        if seconds < MIN_MUSIC_SECONDS:
            yield f"is shorter than {MIN_MUSIC_SECONDS} s"
        elif clicks_at_seam(path):
            yield "clicks at its seam"


def check(clips, out_dir):
    faults = []
    for name, clip in clips.items():
        faults += [f"{out_dir / name}: {fault}" for fault in check_clip(clip, out_dir / name)]
    if faults:
        raise BuildError("\n".join(faults))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path, help="the folder of *.sound recipes")
    parser.add_argument("out_dir", type=Path, help="the folder for the clips")
    parser.add_argument("--check", action="store_true", help="measure the built clips in place of building them")
    arguments = parser.parse_args()
    try:
        try:
            clips = read_recipes(arguments.source_dir)
        except OSError as error:
            raise failed("reading the recipes", error, "Let this user read that folder and its files.") from None
        (check if arguments.check else build)(clips, arguments.out_dir)
    except BuildError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
