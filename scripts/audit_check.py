#!/usr/bin/env python3
"""Checks the descriptions scripts/audit.sh wrote (one JSON per state) and
prints one line of each fault and a last line

    audit: N texts, B below contrast, O overflowing, C covered, K cut controls

exiting 1 when any count but N is not 0.

Rules, in window pixels:
- contrast: a text reads at 4.5:1 against what it is read against, 3:1
  from 24 design units (its size over the window's scale) up;
- overflowing: its letters stay inside the box it must fit and inside the
  window (a pixel's rounding aside);
- covered: nothing drawn after it changes more than a twentieth of its
  letters' pixels, except under an open planner list (its options
  `option-N` and their frame): a list the player opened is a menu over the
  rows beside it, as the planner is meant to be, and closes at a pick or
  Escape; those texts are counted apart;
- the ring: for every control the keyboard's ring can reach (`ring`, and
  `round` for a circle or stadium), its two bands cross no text's letters
  (the text's line box less its leading above and below), but the texts
  of the control inside its ring and those drawn after the ring (by the
  controls after it, which stand over it); counted as "crossed by the ring";
- cut controls: every shown control's box, and what it drew, lies whole
  inside the window, or holds it (a layer over everything); a drawing may
  also run across the window's whole width (a band such as the advisor's
  box);
- every character drawn is in the browser build's font list;
- and every run plays its script to the end.

usage: audit_check.py STATES_DIR GLYPHS
"""
import json
import os
import sys

import math

SLACK = 1.0  # pixels of rounding
COVERED = 0.05
LIST_FRAME = 6  # design units of an open list's frame and shadow round its options
RING_BANDS = 7  # design units: the ring's ink and white bands inside its outer edge
LEADING = 0.15  # of a text's size: its line box above the capitals and below the baseline


def inside(inner, outer, slack=SLACK):
    x, y, w, h = inner
    X, Y, W, H = outer
    return x >= X - slack and y >= Y - slack and x + w <= X + W + slack and y + h <= Y + H + slack


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def open_list(controls, scale):
    """The box of an open planner list (its options and their frame), or None."""
    boxes = [c["box"] for c in controls if c["name"].startswith("option-")]
    if not boxes:
        return None
    x = min(b[0] for b in boxes)
    y = min(b[1] for b in boxes)
    right = max(b[0] + b[2] for b in boxes)
    bottom = max(b[1] + b[3] for b in boxes)
    frame = LIST_FRAME * scale
    return [x - frame, y - frame, right - x + 2 * frame, bottom - y + 2 * frame]


def across(band, window, slack=SLACK):
    """A band over the window's whole width, its height inside the window."""
    x, y, w, h = band
    X, Y, W, H = window
    return x <= X + slack and x + w >= X + W - slack and y >= Y - slack and \
        y + h <= Y + H + slack


def letters_box(t):
    """A text's line box less its leading and a pixel's rounding."""
    x, y, w, h = t["box"]
    pad = t["size"] * LEADING + SLACK
    return [x + SLACK, y + pad, w - 2 * SLACK, h - 2 * pad]


def ring_crosses(box, ring, round_ring, bands):
    """Whether a box reaches into the bands of a ring (its outer edge `ring`)."""
    if box[2] <= 0 or box[3] <= 0 or not overlaps(box, ring):
        return False
    if not round_ring:
        inner = [ring[0] + bands, ring[1] + bands, ring[2] - 2 * bands, ring[3] - 2 * bands]
        return not inside(box, inner, 0)
    # A circle or stadium: distances from the spine between its end centres.
    outer = min(ring[2], ring[3]) / 2
    x0, x1 = ring[0] + outer, ring[0] + ring[2] - outer
    y0, y1 = ring[1] + outer, ring[1] + ring[3] - outer

    def spine_distance(px, py):
        return math.hypot(px - min(max(px, x0), x1), py - min(max(py, y0), y1))

    # The box's nearest point to the spine (a segment, itself a flat box),
    # and its farthest: one of its corners.
    dx = max(0.0, x0 - (box[0] + box[2]), box[0] - x1)
    dy = max(0.0, y0 - (box[1] + box[3]), box[1] - y1)
    nearest = math.hypot(dx, dy)
    farthest = max(spine_distance(px, py) for px in (box[0], box[0] + box[2])
                   for py in (box[1], box[1] + box[3]))
    return nearest < outer and farthest > outer - bands


def crossed_by_rings(d, menu):
    """The texts a ring would cross, with the control it rings."""
    order = {c["name"]: i for i, c in enumerate(d["controls"])}
    bands = RING_BANDS * d["scale"]
    found = []
    for i, c in enumerate(d["controls"]):
        if "ring" not in c:
            continue
        for t in d["texts"]:
            owner = t["name"]
            # Drawn after the ring, by a control standing over it.
            if owner is not None and order.get(owner, -1) > i:
                continue
            box = letters_box(t)
            if owner == c["name"] and inside(t["box"], c["box"]):
                continue
            if menu and overlaps(t["box"], menu):
                continue
            if ring_crosses(box, c["ring"], c.get("round", False),
                            bands * c.get("ring_scale", 1)):
                found.append((c["name"], t))
    return found


def main(states, glyphs_path):
    with open(glyphs_path, encoding="utf-8") as f:
        glyphs = set(f.read()) - {"\n"}
    texts = below = overflowing = covered = cut = unlisted = under_list = ringed = 0
    faults = []
    stopped = 0
    for root, _, files in sorted(os.walk(states)):
        if "stopped.txt" in files:
            stopped += 1
            with open(os.path.join(root, "stopped.txt"), encoding="utf-8") as f:
                faults.append("stopped: " + " ".join(f.read().split()))
        for name in sorted(files):
            if not name.endswith(".json"):
                continue
            path = os.path.join(root, name)
            state = os.path.relpath(path, states)
            with open(path, encoding="utf-8") as f:
                d = json.load(f)
            scale = d["scale"]
            shown = d["shown"]
            menu = open_list(d["controls"], scale)
            for c in d["controls"]:
                box = c["box"]
                if not inside(box, shown) and not inside(shown, box):
                    cut += 1
                    faults.append("cut: %s: @%s %s outside %s" % (state, c["name"], box, shown))
                    continue
                drawn = c.get("drawn")
                if drawn and not inside(drawn, shown) and not inside(shown, drawn) and \
                        not across(drawn, shown):
                    cut += 1
                    faults.append("cut: %s: @%s drew %s outside %s" % (
                        state, c["name"], drawn, shown))
            for control, t in crossed_by_rings(d, menu):
                ringed += 1
                faults.append("ring: %s: the ring round @%s crosses %r (%s) %s" % (
                    state, control, t["text"], t["name"] or "screen", t["box"]))
            for t in d["texts"]:
                texts += 1
                words = t["text"]
                label = "%s: %r (%s)" % (state, words, t["name"] or "screen")
                needed = 3.0 if t["size"] / scale >= 24 else 4.5
                # A run of marks alone (the full stop after a coloured part)
                # is too small to measure its own ground.
                letters = any(ch.isalnum() for ch in words)
                if letters and t["contrast"] < needed:
                    below += 1
                    faults.append("contrast: %s %s on %s: %.2f < %.1f" % (
                        label, t["colour"], t["behind"], t["contrast"], needed))
                if not inside(t["box"], t["fit"]) or not inside(t["box"], shown):
                    overflowing += 1
                    faults.append("overflow: %s box %s fit %s" % (label, t["box"], t["fit"]))
                if t["drawn_over"] > COVERED and menu and overlaps(t["box"], menu):
                    under_list += 1
                elif t["drawn_over"] > COVERED:
                    covered += 1
                    faults.append("covered: %s %.0f%% of its letters" % (
                        label, 100 * t["drawn_over"]))
                missing = sorted(set(words) - glyphs - {"\n"})
                if missing:
                    unlisted += 1
                    faults.append("glyph: %s lacks %s" % (
                        label, " ".join("U+%04X" % ord(c) for c in missing)))
    for line in faults:
        print(line)
    print("audit: %d texts under an open planner list (a menu over its neighbours; not counted "
          "as covered)" % under_list)
    extra = ", %d with characters not in %s" % (unlisted, glyphs_path) if unlisted else ""
    if ringed:
        extra += ", %d crossed by the ring" % ringed
    if stopped:
        extra += ", %d runs stopped before their end" % stopped
    print("audit: %d texts, %d below contrast, %d overflowing, %d covered, %d cut controls%s" % (
        texts, below, overflowing, covered, cut, extra))
    return 1 if below or overflowing or covered or cut or unlisted or ringed or stopped else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
