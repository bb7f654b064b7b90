"""What people wear. An outfit is a function of the body and the skin colour that gives everything but the head."""

from kit import palette as p
from kit.mesh import join
from kit.shapes import blob, box, cone, hoop, lathe, slab, tube

from .body import arms, belt, front_of, legs, on_head, on_trunk, pauldron, scarf, skirt, trunk


def deckhand(body, skin, stripe=p.SEA, trousers=p.NAVY, kerchief=p.CORAL):
    """A striped jersey and sea boots."""
    stripes = [(0.91 + 0.05 * index, stripe if index % 2 else p.SAIL) for index in range(6)]
    return join([
        trunk(body, [(0.83, trousers), *stripes, (1.235, p.SAIL)]),
        arms(body, p.SAIL, skin, skin),
        legs(body, trousers, p.LEATHER, cuff=p.WOOD),
        belt(body, p.LEATHER),
        scarf(kerchief, 0.035),
    ])


def coated(body, skin, coat=p.OILCLOTH, trim=p.LEATHER):
    """A buttoned coat, for townsfolk."""
    buttons = join(blob(0.02, trim, 5, 2).moved(0, height, front_of(body, height) + 0.012)
                   for height in (0.94, 1.04, 1.13))
    return join([
        trunk(body, [(1.235, coat)], padding=0.008),
        on_trunk(buttons),
        arms(body, coat, coat, skin, cuff=trim),
        legs(body, p.SLATE, p.TAR),
        skirt(body, coat, trim),
        belt(body, trim),
        scarf(trim, 0.035),
    ])


def warrior(body, skin):
    """Steel and crimson, with the widest shoulders."""
    boss = lathe([(0.06, 0), (0.045, 0.02), (0, 0.035)], p.BRASS, 6).turned(pitch=90)
    headband = hoop(0.25, 0.024, p.CRIMSON, 14, 0.97).turned(pitch=-10).moved(y=0.1)
    return join([
        trunk(body, [(0.9, p.CRIMSON), (0.94, p.BRASS), (1.16, p.STEEL), (1.235, p.IRON)], padding=0.014),
        on_trunk(boss.moved(0, 1.06, front_of(body, 1.06))),
        arms(body, p.CRIMSON, skin, p.LEATHER, cuff=p.STEEL),
        pauldron(body, p.STEEL, p.BRASS).paired(),
        legs(body, p.TAR, p.IRON, cuff=p.STEEL, boot_top=0.34),
        skirt(body, p.CRIMSON, p.BRASS, bottom=0.58, flare=0.045),
        belt(body, p.LEATHER, width=0.085),
        on_head(headband),
    ])


def sura(body, skin):
    """A long lampblack coat with a high collar, one horned shoulder and a lantern at the hip."""
    collar = lathe([(0.13, 1.19), (0.25, 1.37), (0.225, 1.36), (0.1, 1.22)], [p.PLUM, p.FLAME, p.CRIMSON], 8, 0.8)
    horns = cone((-0.29, 1.22, 0), (-0.42, 1.4, 0), 0.045, p.FLAME)
    horns += cone((-0.34, 1.18, 0), (-0.48, 1.25, 0), 0.035, p.FLAME)
    lantern = lathe([(0.045, 0), (0.05, 0.02), (0.05, 0.1), (0.012, 0.14)], [p.TAR, p.FLAME, p.TAR], 6)
    clasp = slab([(0, -0.06), (0.045, 0), (0, 0.06), (-0.045, 0)], 0.04, p.FLAME, 0.3)
    return join([
        trunk(body, [(0.96, p.TAR), (1.235, p.PLUM)], padding=0.006),
        on_trunk(clasp.moved(0, 1.08, front_of(body, 1.08) + 0.005)),
        collar.moved(z=-0.06).bound("UpperChest"),
        arms(body, p.PLUM, p.TAR, skin, cuff=p.VIOLET),
        pauldron(body, p.TAR, p.VIOLET).mirrored(),
        horns.bound("LeftUpperArm"),
        legs(body, p.TAR, p.TAR, cuff=p.VIOLET),
        skirt(body, p.PLUM, p.FLAME, bottom=0.4, flare=0.1),
        belt(body, p.SLATE, p.FLAME),
        lantern.moved(0.17, 0.66, 0.19).bound("Hips"),
    ])


def ninja(body, skin):
    """Close dark cloth, a mask and a trailing scarf."""
    mask = lathe([(0.1, -0.24), (0.2, -0.175), (0.243, -0.09), (0.235, -0.075)], p.TEAL, 14, 0.99).moved(z=0.006)
    tail = tube([(0.04, 1.25, -0.12), (0.1, 1.17, -0.24), (0.15, 0.98, -0.29), (0.22, 0.8, -0.35)],
                [0.035, 0.055, 0.05, 0.008], p.LAGOON, 4)
    strap = hoop(body.radius_at(1.04) + 0.035, 0.022, p.LEATHER, 10, 0.68 + 2.5 * body.bust).turned(roll=38)
    return join([
        trunk(body, [(1.235, p.NAVY)]),
        on_trunk(strap.moved(0, 1.03, body.bust / 2)),
        arms(body, p.NAVY, skin, p.TAR, cuff=p.SAIL, flare=0.9),
        legs(body, p.darker(p.NAVY), p.TAR, cuff=p.SAIL, boot_top=0.26, bagginess=1.25),
        belt(body, p.TEAL, p.LAGOON, width=0.1),
        box((0.12, 0.11, 0.07), p.LEATHER, 0.015).moved(-0.1, 0.78, -0.18).bound("Hips"),
        scarf(p.LAGOON),
        tail.bound("UpperChest"),
        on_head(mask),
    ])


def shaman(body, skin):
    """Pale robes with wide sleeves, a string of shells and a crown of coral."""
    mantle = lathe([(0.375, 1.1), (0.37, 1.135), (0.31, 1.23), (0.1, 1.28)], [p.OILCLOTH, p.SEA, p.SEA], 10, 0.58)
    shell = slab([(0, -0.045), (0.05, 0.01), (0.03, 0.045), (-0.03, 0.045), (-0.05, 0.01)], 0.035, p.CORAL, 0.5)
    antler = tube([(0.19, 0.15, 0.04), (0.28, 0.27, 0.04), (0.27, 0.42, 0.03)], [0.032, 0.027, 0.014], p.CORAL, 5)
    antler += tube([(0.27, 0.25, 0.04), (0.36, 0.29, 0.04), (0.39, 0.37, 0.04)], [0.022, 0.02, 0.012], p.CORAL, 5)
    circlet = hoop(0.243, 0.02, p.OILCLOTH, 14).turned(pitch=-8).moved(y=0.135)
    return join([
        trunk(body, [(1.235, p.FOAM)]),
        (mantle + shell.moved(0, 1.07, front_of(body, 1.07) + 0.045)).bound("UpperChest"),
        arms(body, p.FOAM, p.FOAM, skin, cuff=p.LAGOON, flare=1.7),
        legs(body, p.SAIL, p.ROPE, boot_top=0.2),
        skirt(body, p.FOAM, p.SEA, bottom=0.34, flare=0.11),
        belt(body, p.SEA, p.CORAL, width=0.1),
        on_head(circlet + antler.paired() + blob(0.036, p.LAGOON, 6, 3).moved(0, 0.175, 0.25)),
    ])
