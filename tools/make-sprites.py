#!/usr/bin/env python3
"""Draws the game's stand-in UI pictures into data/sprites/ (run from the repository root).

Frames, panels and bars are white and take their colour from the Image that shows them,
so one picture serves every tint; they shade only along one axis, so that stretching them
to any size keeps them clean. Icons carry their own colours. A data check fails when the
title or the lobby asks for a picture that the folder lacks (the window would show it as
a rectangle labelled with its name): draw each new one here.
"""
import json
import math
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "sprites")


def write_png(path, width, height, pixels):
    """pixels: rows top first, each a list of (r, g, b, a) in 0-255."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def byte(v):
    return max(0, min(255, int(round(v * 255))))


def vertical(name, top, bottom, height=32):
    """A white picture shaded from `top` to `bottom` brightness."""
    rows = []
    for y in range(height):
        t = y / (height - 1)
        v = byte(top + (bottom - top) * t)
        rows.append([(v, v, v, 255)])
    write_png(os.path.join(OUT, name + ".png"), 1, height, rows)


def vertical_colour(name, colour, top, bottom, height=32):
    """A picture of one colour shaded from `top` to `bottom` brightness (it keeps its colour
    under a white tint)."""
    rows = []
    for y in range(height):
        t = y / (height - 1)
        k = top + (bottom - top) * t
        rows.append([tuple(byte(c * k) for c in colour) + (255,)])
    write_png(os.path.join(OUT, name + ".png"), 1, height, rows)


def curtain(name, folds=6, width=96):
    """Heavy cloth: bright and dark folds across."""
    row = []
    for x in range(width):
        phase = (x + 0.5) / width * folds * 2 * math.pi
        v = byte(0.72 + 0.28 * math.cos(phase))
        row.append((v, v, v, 255))
    write_png(os.path.join(OUT, name + ".png"), width, 1, [row])


def shape(name, size, coverage, colour, samples=4):
    """An anti-aliased icon: coverage(x, y) with x, y in -1..1 (y up) says what is inside;
    colour(x, y) is its (r, g, b) there in 0-1."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            hits = 0
            acc = [0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x = ((px + (sx + 0.5) / samples) / size) * 2 - 1
                    y = 1 - ((py + (sy + 0.5) / samples) / size) * 2
                    if coverage(x, y):
                        hits += 1
                        c = colour(x, y)
                        for i in range(3):
                            acc[i] += c[i]
            if hits:
                row.append(tuple(byte(acc[i] / hits) for i in range(3)) + (byte(hits / samples**2),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    write_png(os.path.join(OUT, name + ".png"), size, size, rows)


def lit(base, x, y, amount=0.35):
    """A colour lit from the upper left."""
    k = 1 + amount * (-0.5 * x + 0.5 * y)
    return tuple(min(1.0, c * k) for c in base)


def polygon(points):
    def inside(x, y):
        n = len(points)
        result = False
        j = n - 1
        for i in range(n):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


# Rarity colours, Normal to Myth, as the lobby's item manager lists them.
ITEM_GRADES = [(0.72, 0.74, 0.78), (0.36, 0.78, 0.4), (0.3, 0.55, 0.95), (0.68, 0.38, 0.92), (0.98, 0.6, 0.18)]


def item_shapes():
    """Coverage functions of the item kinds, by the model name's stem."""
    blade = lambda x, y: segment_distance(x, y, (-0.5, -0.5), (0.75, 0.75)) < 0.13 or \
        segment_distance(x, y, (-0.62, -0.12), (-0.12, -0.62)) < 0.09 or \
        segment_distance(x, y, (-0.82, -0.82), (-0.5, -0.5)) < 0.08
    staff = lambda x, y: segment_distance(x, y, (-0.7, -0.8), (0.45, 0.45)) < 0.08 or math.hypot(x - 0.55, y - 0.55) < 0.26
    axe = lambda x, y: segment_distance(x, y, (-0.6, -0.8), (0.3, 0.7)) < 0.08 or \
        (math.hypot(x - 0.25, y - 0.45) < 0.5 and x > 0.18)
    chest = polygon([(-0.75, 0.65), (-0.3, 0.8), (0.3, 0.8), (0.75, 0.65), (0.6, -0.8), (-0.6, -0.8)])
    shoulder = lambda x, y: math.hypot(x, y + 0.2) < 0.8 and y > -0.2 and not math.hypot(x, y + 0.2) < 0.35
    ring = lambda x, y: 0.45 < math.hypot(x, y + 0.1) < 0.72 or math.hypot(x, y - 0.7) < 0.2
    neck = lambda x, y: abs(math.hypot(x, y - 0.2) - 0.6) < 0.07 and y > -0.1 or math.hypot(x, y + 0.55) < 0.28
    return {"Sword": blade, "Staff": staff, "Axe": axe, "Chest": chest, "Shoulder": shoulder, "Ring": ring,
            "Neck": neck}


def item_sprites():
    """The item manager's pictures: one per item-table row, a frame and a background per
    rarity, an icon per slot type, the empty-key pictures and the grade star."""
    for g, colour in enumerate(ITEM_GRADES):
        def frame(x, y):
            return max(abs(x), abs(y)) <= 0.98 and max(abs(x), abs(y)) > 0.84
        shape("Item/Grade%d" % g, 64, frame, lambda x, y, c=colour: lit(c, x, y, 0.2))
        shape("Item/GradeBack%d" % g, 64, lambda x, y: max(abs(x), abs(y)) <= 0.96,
              lambda x, y, c=colour: tuple(v * (0.3 + 0.12 * y) for v in c))
    square = lambda x, y: max(abs(x), abs(y)) <= 0.96
    shape("Item/DefaultBack", 64, square, lambda x, y: (0.16, 0.17, 0.21))
    shape("Item/Empty", 64, lambda x, y: 0.8 < max(abs(x), abs(y)) <= 0.96 and (int((x + y + 2) * 6) % 2 == 0),
          lambda x, y: (0.5, 0.52, 0.58))
    star = polygon([(math.cos(math.pi / 2 + i * math.pi / 5) * (0.95 if i % 2 == 0 else 0.42),
                     math.sin(math.pi / 2 + i * math.pi / 5) * (0.95 if i % 2 == 0 else 0.42) - 0.05)
                    for i in range(10)])
    shape("Item/Star", 32, star, lambda x, y: lit((1.0, 0.82, 0.25), x, y))

    kinds = item_shapes()
    steel = (0.82, 0.84, 0.9)
    shape("Item/SlotWeapon", 48, kinds["Sword"], lambda x, y: lit(steel, x, y))
    shape("Item/SlotArmor", 48, kinds["Chest"], lambda x, y: lit(steel, x, y))
    shape("Item/SlotRing", 48, kinds["Ring"], lambda x, y: lit(steel, x, y))
    shape("Item/SlotAll", 48, lambda x, y: kinds["Sword"](x, y) or kinds["Ring"](x * 1.8 - 0.8, y * 1.8 + 0.8),
          lambda x, y: lit(steel, x, y))

    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "tables", "Item.json")
    with open(table) as f:
        rows = json.load(f)["dataArray"]
    for i, row in enumerate(rows):
        stem = row["model"].rstrip("0123456789")
        cover = kinds.get(stem, kinds["Ring"])
        colour = ITEM_GRADES[min(int(row["itemgrade"]), len(ITEM_GRADES) - 1)]
        shape("Item/ITEM%d" % i, 64, cover, lambda x, y, c=colour: lit(c, x, y))


def roster_sprites():
    """The roster's pictures: an icon per unit type, a frame per hero grade and a badge per
    tribe group (other tribes, Elf, Orc, Undead)."""
    kinds = item_shapes()
    steel = (0.82, 0.84, 0.9)
    shield = polygon([(-0.7, 0.75), (0.7, 0.75), (0.7, 0.05), (0, -0.85), (-0.7, 0.05)])
    bow = lambda x, y: abs(math.hypot(x + 0.35, y) - 0.8) < 0.08 and x > -0.2 or abs(x - 0.08) < 0.03 and abs(y) < 0.62
    tower = lambda x, y: (abs(x) < 0.45 and -0.85 < y < 0.45) or (abs(x) < 0.6 and 0.45 <= y < 0.8 and
                                                                   int((x + 0.6) * 5) % 2 == 0)
    wall = lambda x, y: abs(x) < 0.85 and -0.6 < y < 0.45 and not (abs(y + 0.1) < 0.03 or
                                                                   abs((x + (0.3 if y > -0.1 else 0)) % 0.6 - 0.3) < 0.03)
    hoe = lambda x, y: segment_distance(x, y, (-0.6, -0.8), (0.3, 0.7)) < 0.08 or \
        segment_distance(x, y, (0.3, 0.7), (0.75, 0.35)) < 0.12
    pick = lambda x, y: segment_distance(x, y, (-0.6, -0.8), (0.25, 0.55)) < 0.08 or \
        (abs(math.hypot(x + 0.1, y + 0.2) - 0.95) < 0.09 and y > 0.35)
    types = [("SWORD", kinds["Sword"], steel), ("ARCHER", bow, (0.75, 0.55, 0.3)), ("SHIELD", shield, steel),
             ("MAGE", kinds["Staff"], (0.55, 0.45, 0.95)), ("KEEPER", tower, (0.7, 0.7, 0.72)),
             ("WALL", wall, (0.72, 0.6, 0.48)), ("FARMER", hoe, (0.45, 0.75, 0.35)), ("MINER", pick, (0.6, 0.62, 0.68))]
    for name, cover, colour in types:
        shape("UnitType/" + name, 64, cover, lambda x, y, c=colour: lit(c, x, y))

    def frame(x, y):
        return 0.84 < max(abs(x), abs(y)) <= 0.98
    for name, colour in zip(["Normal", "Rare", "Epic", "Legendary", "Myth"], ITEM_GRADES):
        shape("GradeFrame/" + name, 64, frame, lambda x, y, c=colour: lit(c, x, y, 0.2))

    badge = lambda x, y: math.hypot(x, y) < 0.92
    for name, colour in [("Other", (0.6, 0.62, 0.66)), ("Elf", (0.35, 0.75, 0.4)), ("Orc", (0.8, 0.35, 0.25)),
                         ("Undead", (0.55, 0.4, 0.7))]:
        letter = "" if name == "Other" else name[0]
        shape("Tribe/" + name, 48, badge,
              lambda x, y, c=colour, l=letter: (1.0, 1.0, 1.0) if tribe_letter(l, x, y) else lit(c, x, y))


def tribe_letter(letter, x, y):
    """A bold capital O, E or U in the middle of a badge."""
    if letter == "O":
        return 0.28 < math.hypot(x / 0.8, y) < 0.5
    if letter == "E":
        return (-0.4 < x < -0.2 and abs(y) < 0.5) or (-0.4 < x < 0.35 and
                                                       (abs(y - 0.4) < 0.1 or abs(y) < 0.09 or abs(y + 0.4) < 0.1))
    if letter == "U":
        return (abs(abs(x) - 0.3) < 0.1 and -0.1 < y < 0.5) or (abs(math.hypot(x, y + 0.1) - 0.3) < 0.1 and y < -0.1)
    return False


CARD_GROUPS = ["Stats", "GeneralStats", "PlaySelectCard", "PlayerCardSelect", "WeaponStart", "ClassCard",
               "WeaponBasic", "WeaponBasicSelect", "WeaponCard", "PlayerCard", "MythCard", "WeaponStartBase",
               "WeaponMastery", "JobCard", "SelectCard", "Mastery2", "SelectCardPerLv"]


def group_colour(group):
    """A colour of its own per card group, steady from run to run."""
    h = zlib.crc32(group.encode()) % 360 / 360.0
    i, f = int(h * 6), h * 6 - int(h * 6)
    q, t = 0.85 * (1 - 0.45 * f), 0.85 * (1 - 0.45 * (1 - f))
    return [(0.85, t, 0.47), (q, 0.85, 0.47), (0.47, 0.85, t), (0.47, q, 0.85), (t, 0.47, 0.85), (0.85, 0.47, q)][i % 6]


def card_sprites():
    """A stand-in picture per card of the card table, in its group's colour, and a badge per
    card group: plain shaded fills, cheap enough to draw hundreds."""
    with open(os.path.join(OUT, "..", "tables", "Card.json")) as f:
        table = json.load(f)
    rows = table if isinstance(table, list) else table.get("dataArray") or list(table.values())[0]
    for key in sorted({(r["key"], r["cardgroup"]) for r in rows}):
        vertical_colour("Card/" + key[0], group_colour(key[1]), 1.0, 0.7)
    for group in CARD_GROUPS:
        vertical_colour("Card/Group" + group, group_colour(group), 1.0, 0.55)


def potion_sprites():
    """The potion kinds' card pictures: a flask with a cork, its liquid in the kind's own
    colour, so that the battle's potion buttons tell the kinds apart."""
    def flask(x, y):
        return math.hypot(x, y + 0.3) < 0.58 or (abs(x) < 0.2 and -0.1 < y < 0.72) or (abs(x) < 0.26 and 0.6 < y < 0.88)

    liquids = [("Card6000", (0.9, 0.25, 0.25)),   # castle: red
               ("Card6001", (0.85, 0.85, 0.8)),   # skeleton: bone
               ("Card6002", (1.0, 0.55, 0.15)),   # meteor: fire
               ("Card6003", (0.35, 0.6, 1.0)),    # shield: blue
               ("Card6004", (0.45, 0.9, 0.95)),   # wing: sky
               ("Card6005", (0.6, 0.2, 0.75)),    # demon: violet
               ("Card6006", (0.95, 0.85, 0.3)),
               ("Card6007", (0.95, 0.95, 0.45)),
               ("Card6008", (0.7, 0.9, 1.0)),
               ("Card6009", (0.5, 0.8, 0.4))]
    for key, liquid in liquids:
        def colour(x, y, liquid=liquid):
            if y > 0.6:
                return (0.6, 0.4, 0.22)  # the cork
            if y < -0.15 and math.hypot(x, y + 0.3) < 0.5:
                return lit(liquid, x, y)
            return lit((0.82, 0.88, 0.92), x, y)  # the glass
        shape("Card/" + key, 64, flask, colour)


def main():
    # Frames and fills: white, tinted by their images.
    for name, top, bottom in [
        ("UI/Button", 1.0, 0.78),
        ("UI/Window", 1.0, 0.9),
        ("UI/PanelBack", 1.0, 0.86),
        ("UI/TitleBack", 1.0, 0.5),
        ("UI/LoadingBack", 1.0, 0.8),
        ("UI/Shade", 1.0, 1.0),
        ("UI/Field", 1.0, 0.94),
        ("UI/SliderBack", 0.8, 1.0),
        ("UI/SlotBack", 1.0, 0.84),
        ("UI/SlotFrame", 1.0, 0.8),
        ("UI/TutorialBox", 1.0, 0.9),
        ("UI/LevelUp", 1.0, 0.8),
        ("UI/Lock", 1.0, 1.0),
        ("UI/ExpBar", 1.0, 0.72),
        ("UI/HPBar", 1.0, 0.72),
        ("UI/ManaBack", 0.85, 1.0),
        ("UI/ManaFill", 1.0, 0.72),
    ]:
        vertical(name, top, bottom)
    curtain("UI/Curtain")

    # A ring that glows at its edge and leaves the middle clear.
    def glow_cover(x, y):
        return 0.84 < math.hypot(x, y) <= 1.0
    shape("UI/SlotGlow", 64, glow_cover, lambda x, y: (1.0, 1.0, 1.0))
    # The loading circle: a ring with a gap.
    def spinner(x, y):
        r = math.hypot(x, y)
        return 0.62 < r <= 0.95 and math.atan2(y, x) < 2.4
    shape("UI/LoadingCircle", 96, spinner, lambda x, y: (1.0, 1.0, 1.0))

    heart = lambda x, y: ((x * 1.2) ** 2 + (y * 1.2 + 0.15) ** 2 - 1) ** 3 - (x * 1.2) ** 2 * (y * 1.2 + 0.15) ** 3 <= 0
    shape("UI/Life", 48, heart, lambda x, y: lit((0.9, 0.18, 0.25), x, y))
    tick = lambda x, y: min(segment_distance(x, y, (-0.7, 0.05), (-0.2, -0.5)),
                            segment_distance(x, y, (-0.2, -0.5), (0.75, 0.6))) < 0.16
    shape("UI/Check", 48, tick, lambda x, y: (0.3, 0.85, 0.35))
    speaker = polygon([(-0.8, -0.3), (-0.35, -0.3), (0.25, -0.8), (0.25, 0.8), (-0.35, 0.3), (-0.8, 0.3)])
    waves = lambda x, y: x > 0.35 and any(abs(math.hypot(x - 0.1, y) - r) < 0.07 for r in (0.45, 0.75))
    shape("UI/Sound", 48, lambda x, y: speaker(x, y) or waves(x, y), lambda x, y: (0.92, 0.92, 0.95))

    # The English flag: a red cross on white.
    flag = []
    for y in range(30):
        flag.append([(205, 20, 45, 255) if abs(x - 24.5) < 3.5 or abs(y - 14.5) < 3.5 else (245, 245, 245, 255)
                     for x in range(50)])
    write_png(os.path.join(OUT, "Flag/eng.png"), 50, 30, flag)

    # Currency and reward icons.
    coin = lambda x, y: math.hypot(x, y) <= 0.92
    shape("Sprite/Gold", 64, coin,
          lambda x, y: lit((0.98, 0.78, 0.2), x, y) if math.hypot(x, y) < 0.7 else (0.85, 0.6, 0.1))
    shape("Sprite/Ruby", 64, polygon([(0, 0.9), (0.75, 0.25), (0.45, -0.85), (-0.45, -0.85), (-0.75, 0.25)]),
          lambda x, y: lit((0.88, 0.12, 0.25), x, y))
    shape("Sprite/Gem", 64, polygon([(-0.55, 0.7), (0.55, 0.7), (0.9, 0.2), (0, -0.9), (-0.9, 0.2)]),
          lambda x, y: lit((0.3, 0.85, 0.95), x, y))
    # Prices in Gem name their currency by its saved field: the same picture.
    shape("Sprite/Diamond", 64, polygon([(-0.55, 0.7), (0.55, 0.7), (0.9, 0.2), (0, -0.9), (-0.9, 0.2)]),
          lambda x, y: lit((0.3, 0.85, 0.95), x, y))
    shape("Sprite/Steel", 64, polygon([(-0.6, 0.35), (0.6, 0.35), (0.9, -0.45), (-0.9, -0.45)]),
          lambda x, y: lit((0.7, 0.74, 0.8), x, y))
    star = polygon([(math.cos(math.pi / 2 + i * math.pi / 5) * (0.95 if i % 2 == 0 else 0.42),
                     math.sin(math.pi / 2 + i * math.pi / 5) * (0.95 if i % 2 == 0 else 0.42) - 0.05)
                    for i in range(10)])
    shape("Sprite/Stats", 64, star, lambda x, y: lit((0.55, 0.45, 0.95), x, y))
    shape("Sprite/HeroExp", 64, star, lambda x, y: lit((0.35, 0.85, 0.4), x, y))
    shape("Sprite/Exp", 64, star, lambda x, y: lit((0.35, 0.75, 0.95), x, y))
    sword = lambda x, y: segment_distance(x, y, (-0.55, -0.55), (0.8, 0.8)) < 0.12 or \
        segment_distance(x, y, (-0.65, -0.1), (-0.1, -0.65)) < 0.1 or \
        segment_distance(x, y, (-0.85, -0.85), (-0.55, -0.55)) < 0.08
    shape("Sprite/Contact", 64, sword, lambda x, y: lit((0.8, 0.82, 0.88), x, y))

    # Reward icons of the level-up panel and the reward popups.
    def rounded_box(x0, y0, x1, y1, r):
        def inside(x, y):
            cx = min(max(x, x0 + r), x1 - r)
            cy = min(max(y, y0 + r), y1 - r)
            return math.hypot(x - cx, y - cy) <= r
        return inside

    # Mastery points: a shield with a star; the second kind (conqueror points) a crown.
    shield = polygon([(-0.75, 0.8), (0.75, 0.8), (0.75, 0.05), (0, -0.9), (-0.75, 0.05)])
    small_star = polygon([(math.cos(math.pi / 2 + i * math.pi / 5) * (0.5 if i % 2 == 0 else 0.22),
                           math.sin(math.pi / 2 + i * math.pi / 5) * (0.5 if i % 2 == 0 else 0.22) + 0.1)
                          for i in range(10)])
    shape("Sprite/Mastery", 64, shield,
          lambda x, y: (1.0, 0.9, 0.45) if small_star(x, y) else lit((0.55, 0.35, 0.85), x, y))
    crown = polygon([(-0.85, -0.6), (0.85, -0.6), (0.85, 0.55), (0.45, 0.05), (0, 0.75), (-0.45, 0.05),
                     (-0.85, 0.55)])
    shape("Sprite/Mastery2", 64, crown,
          lambda x, y: (0.85, 0.2, 0.25) if math.hypot(x, y + 0.3) < 0.16 else lit((0.98, 0.65, 0.15), x, y))

    # Card points: a card with a gem on its face.
    card = rounded_box(-0.6, -0.88, 0.6, 0.88, 0.16)
    card_gem = polygon([(0, 0.45), (0.32, 0), (0, -0.45), (-0.32, 0)])
    shape("Sprite/CardPoint", 64, card,
          lambda x, y: (0.95, 0.95, 1.0) if card_gem(x, y) else lit((0.25, 0.5, 0.9), x, y))

    # Chests: a box with a lid band and a lock, one colour for each of the five offers,
    # and a dark one from the dungeon.
    chest = rounded_box(-0.85, -0.7, 0.85, 0.6, 0.12)

    def chest_colour(base, band):
        def colour(x, y):
            if abs(x) < 0.14 and -0.2 < y < 0.12:
                return (0.98, 0.85, 0.3)  # the lock
            if abs(y - 0.05) < 0.08 or abs(x) > 0.72:
                return band
            return lit(base, x, y)
        return colour

    chests = [((0.62, 0.4, 0.22), (0.4, 0.25, 0.12)),   # wood
              ((0.72, 0.76, 0.82), (0.45, 0.48, 0.55)),  # silver
              ((0.95, 0.75, 0.2), (0.7, 0.5, 0.1)),      # gold
              ((0.6, 0.35, 0.85), (0.38, 0.2, 0.55)),    # amethyst
              ((0.88, 0.22, 0.25), (0.55, 0.1, 0.12))]   # ruby
    for i, (base, band) in enumerate(chests):
        shape("Sprite/Chest%d" % (i + 1), 64, chest, chest_colour(base, band))
    shape("Sprite/DungeonChest", 64, chest, chest_colour((0.3, 0.3, 0.38), (0.55, 0.2, 0.7)))

    # Level cards: a card in its tier's colour with the tier's number on it.
    segments = {  # seven-segment digits: a top, b upper right, c lower right, d bottom, e, f, g middle
        "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
        "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg"}
    ends = {"a": ((-1, 1), (1, 1)), "b": ((1, 1), (1, 0)), "c": ((1, 0), (1, -1)), "d": ((-1, -1), (1, -1)),
            "e": ((-1, 0), (-1, -1)), "f": ((-1, 1), (-1, 0)), "g": ((-1, 0), (1, 0))}

    def digits(text, cx, cy, w, h, thick):
        """Whether (x, y) is on the number `text` written centred at (cx, cy)."""
        step = w * 3.2
        first = cx - step * (len(text) - 1) / 2

        def on(x, y):
            for i, ch in enumerate(text):
                ox = first + i * step - (w if ch == "1" else 0)  # a one stands in the middle of its place
                for seg in segments[ch]:
                    (ax, ay), (bx, by) = ends[seg]
                    a = (ox + ax * w, cy + ay * h)
                    b = (ox + bx * w, cy + by * h)
                    if segment_distance(x, y, a, b) < thick:
                        return True
            return False
        return on

    tiers = [(0.55, 0.6, 0.65), (0.35, 0.7, 0.35), (0.25, 0.55, 0.9), (0.55, 0.35, 0.85), (0.95, 0.6, 0.15),
             (0.88, 0.22, 0.25), (0.2, 0.75, 0.75), (0.9, 0.4, 0.7), (0.95, 0.8, 0.2), (0.3, 0.3, 0.4)]
    for i, tier in enumerate(tiers):
        number = digits(str(i + 1), 0, -0.05, 0.2 if i < 9 else 0.13, 0.36, 0.09)
        shape("Sprite/LvCard%d" % (i + 1), 64, card,
              lambda x, y, tier=tier, number=number: (1.0, 1.0, 1.0) if number(x, y) else lit(tier, x, y))

    # Reward slot frames by grade, each in its own colour.
    for i, colour in enumerate([(0.75, 0.75, 0.78), (0.45, 0.85, 0.45), (0.4, 0.65, 1.0), (0.72, 0.45, 1.0),
                                (1.0, 0.7, 0.25), (1.0, 0.35, 0.35)]):
        vertical_colour("UI/Grade%d" % i, colour, 1.0, 0.8)
    item_sprites()
    roster_sprites()
    card_sprites()
    potion_sprites()
    return 0


if __name__ == "__main__":
    sys.exit(main())
