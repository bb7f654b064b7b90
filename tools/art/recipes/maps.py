"""The four maps of the game: their ground, the minimap picture of it, and the scenery that stands on it.

Each map gives `land/NAME.terrain`, `pictures/maps/NAME.png` and `scenery/NAME.json`, a template of the landmarks whose
places are worked out here from the same ground. Everything that people walk to (NPCs, portals, arrival points, spawn
areas and building plots) stands on level ground at height 0, and only landmarks well clear of the paths are solid."""

import json

import numpy as np
from PIL import ImageDraw

from kit import palette as p
from kit.maths import smoothstep
from kit.terrain import Prototype, Terrain

# Scattered without colliders: walkers pass through them.
WRACK = Prototype("models/props/wrack.glb")
PEBBLES = Prototype("models/props/pebbles.glb")
STARFISH = Prototype("models/props/starfish.glb")
BOULDER = Prototype("models/props/boulder.glb")
CORAL_TREE = Prototype("models/props/coral_tree.glb")
CRATE = Prototype("models/scenery/crate.glb")
BARREL = Prototype("models/scenery/barrel.glb")
SACKS = Prototype("models/scenery/sacks.glb")
SALT = Prototype("models/scenery/salt_cone.glb")


class Scenery:
    """A template of scenery nodes, written as JSON."""

    def __init__(self):
        self.children = []

    def add(self, name, model, position, yaw=0.0, box=None, scale=None, components=None, children=None):
        """`box` is (centre, size) of a solid block in the model's own space."""
        node = {"name": name, "template": f"models/scenery/{model}.glb",
                "position": [round(float(value), 3) for value in position]}
        if yaw:
            node["rotation"] = [0, round(float(yaw), 1), 0]
        if scale is not None:
            node["scale"] = scale
        parts = dict(components or {})
        if box:
            parts["BoxCollider"] = {"center": list(box[0]), "size": list(box[1])}
        if parts:
            node["components"] = parts
        if children:
            node["children"] = children
        self.children.append(node)
        return node

    def node(self, node):
        self.children.append(node)

    def encode(self):
        return json.dumps({"children": self.children}, indent=1).encode()


class Ground:
    """A terrain whose middle may lie away from the world's origin; brushes take world places."""

    def __init__(self, size, color, middle=(0, 0), spacing=1.0):
        self.land = Terrain(size, color, spacing)
        self.middle = np.array(middle, float)
        self.x, self.z = self.land.x + middle[0], self.land.z + middle[1]

    def disc(self, centre, radius, fade):
        return self.land.disc(np.subtract(centre, self.middle), radius, fade)

    def path(self, points, width, fade):
        return self.land.path([tuple(np.subtract(point, self.middle)) for point in points], width, fade)

    def rect(self, centre, half, fade, yaw=0.0):
        """Full inside a rectangle of half-extents `half`, turned by `yaw` degrees, and gone `fade` further out."""
        angle = np.radians(yaw)
        dx, dz = self.x - centre[0], self.z - centre[1]
        across, along = dx * np.cos(angle) - dz * np.sin(angle), dx * np.sin(angle) + dz * np.cos(angle)
        outside = np.maximum(np.abs(across) - half[0], np.abs(along) - half[1])
        return smoothstep(fade, 0, outside) if fade else (outside <= 0).astype(float)

    def height(self, x, z):
        return float(self.land.height_at(x - self.middle[0], z - self.middle[1]))

    def plant(self, prototype, x, z, yaw=0.0, scale=1.0):
        self.land.plant(prototype, x - self.middle[0], z - self.middle[1], yaw, scale)

    def scatter(self, prototype, count, brush, seed, scales=(0.8, 1.3)):
        self.land.scatter(prototype, count, brush, seed, scales)

    def origin(self):
        x, y, z = self.land.origin()
        return [x + self.middle[0], y, z + self.middle[1]]


def _turned(offset, yaw):
    """An (x, z) offset in a thing's own space, in the world's."""
    angle = np.radians(yaw)
    return np.array([offset[0] * np.cos(angle) + offset[1] * np.sin(angle),
                     -offset[0] * np.sin(angle) + offset[1] * np.cos(angle)])


def _forward(yaw):
    return _turned((0, 1), yaw)


def _level_places(ground, places):
    """Flattens each (x, z, radius) to height 0 and keeps it clear, and gives the brush of all of them."""
    clear = np.zeros_like(ground.x)
    for x, z, radius in places:
        brush = ground.disc((x, z), radius, 4)
        ground.land.level(brush, 0)
        clear = np.maximum(clear, ground.disc((x, z), radius + 1, 1))
    return clear


def _ladder(position):
    """A climbable ladder up a four-metre face that lies on the ladder's -Z side."""
    def trigger(name, height, kind):
        return {"name": name, "position": [0, height, 0],
                "components": {"BoxCollider": {"isTrigger": True}, "LadderEntrance": {"type": kind}}}

    return {"name": "Ladder", "position": position,
            "components": {"Ladder": {"bottomTransform": "Bottom", "topTransform": "Top",
                                      "bottomExitTransform": "BottomExit", "topExitTransform": "TopExit"}},
            "children": [trigger("Bottom", 0.3, "Bottom"), trigger("Top", 4.1, "Top"),
                         {"name": "BottomExit", "position": [0, 0, 1.2]},
                         {"name": "TopExit", "position": [0, 4.05, -1.2]}]}


def _water(name, centre, size, surface, depth):
    return {"name": name, "position": [centre[0], surface - depth / 2, centre[1]], "scale": [size[0], depth, size[1]],
            "layer": 4, "components": {
                "BoxCollider": {"isTrigger": True},
                "MeshRenderer": {"mesh": "builtin:cube",
                                 "materials": {"color": "#1F7A96C8", "shading": "Water", "smoothness": 0.9}}}}


def _banked(land, height, width=6):
    """Raises the last `width` metres of the ground by `height`, into a bank too steep for anyone to walk up."""
    land.lift(land.rim(width) * height)


def _edge_walls(ground, scenery):
    """Unseen walls along the crest of every edge, for whoever jumps up the bank: nobody falls off the world."""
    half, thickness = ground.land.size / 2, 2.0
    for name, (across, along) in (("North", (0, 1)), ("South", (0, -1)), ("East", (1, 0)), ("West", (-1, 0))):
        centre = ground.middle + np.array([across, along]) * (half - thickness / 4)
        length = ground.land.size + 2 * thickness
        size = [thickness, 60, length] if across else [length, 60, thickness]
        scenery.node({"name": f"{name} Edge", "position": [round(float(centre[0]), 3), 15, round(float(centre[1]), 3)],
                      "components": {"BoxCollider": {"size": size}}})


def drykeel():
    """The town: a trodden square among boats that the tide left, with the lookout and the jetty to the east."""
    ground = Ground(120, p.SAND)
    land = ground.land
    plot = ground.rect((-34, 30), (13, 13), 0)
    square = ground.disc((0, 0), 21, 6)
    land.lift(0.6 * land.noise(12, seed=21) * (1 - square))
    land.lift(land.rim(16) * (7 + 2.5 * land.noise(10, seed=22) + 0.6 * land.noise(3, seed=23)))
    land.level(np.maximum(square, ground.rect((-34, 30), (14, 14), 4)), 0)
    keep_clear = _level_places(ground, [(22, -16, 4), (0, -10, 3), (32, 14, 5), (44, -8, 9), (47, 5, 5)])
    _banked(land, 8)

    lanes = ground.path([(0, -10), (0, 0), (0, 12)], 3.5, 1.5) + ground.path([(-14, -6), (0, 0), (14, -6)], 3, 1.5)
    lanes += ground.path([(-12, 8), (0, 0), (12, 8)], 3, 1.5) + ground.path([(0, -10), (22, -16), (38, -8)], 3, 2)
    lanes += ground.path([(-12, 8), (-22, 18), (-30, 24)], 3, 2)
    lanes = np.clip(lanes, 0, 1)
    land.paint(smoothstep(0, 0.9, land.noise(6, seed=24)) * 0.45, p.SILT)
    land.paint(square * 0.55, p.mix(p.SAND, p.ROPE, 0.55))
    land.paint(lanes * 0.8, p.mix(p.ROPE, p.WOOD, 0.35))
    land.paint(ground.disc((0, 0), 4.5, 0.6) * 0.7, p.lighter(p.ROPE, 0.2))
    land.paint(plot * 0.35, p.mix(p.SAND, p.MOSS, 0.4))
    land.paint(ground.rect((-34, 30), (12.5, 12.5), 0.5) - ground.rect((-34, 30), (11.8, 11.8), 0.5), p.ROPE)
    land.paint(smoothstep(20, 34, land.steepness()), p.mix(p.ROCK, p.SILT, 0.5))
    land.paint(land.rim(14) * smoothstep(0, 0.5, land.noise(7, seed=25)), p.mix(p.MOSS, p.KELP, 0.5))

    scenery = Scenery()

    def footprint(x, z, yaw, half, color, share=0.8):
        land.paint(ground.rect((x, z), half, 0.8, yaw) * share, color)

    hulls = [("House Boat", "beached_hull", (-30, -8), 78, (1.9, 5.2), p.CRIMSON),
             ("Keeled Over", "stranded_hull", (30, 32), -32, (2.2, 4.8), p.TEAL),
             ("Warehouse", "upturned_hull", (-6, 34), 90, (2.0, 4.2), p.NAVY),
             ("Wreck", "stranded_hull", (-38, -36), 24, (2.2, 4.8), p.TEAL),
             ("Old Smack", "beached_hull", (10, -42), -104, (1.9, 5.2), p.CRIMSON),
             ("Net Loft", "upturned_hull", (40, -34), 12, (2.0, 4.2), p.NAVY)]
    for name, model, (x, z), yaw, half, color in hulls:
        footprint(x, z, yaw, half, p.darker(color, 0.2), 0.55)
        scenery.add(name, model, (x, ground.height(x, z), z), yaw,
                    box=((0, 1.4, 0), (2 * half[0] - 0.4, 2.8, 2 * half[1] - 0.6)))

    # The NPCs stand in front of their own stalls and stores, which lie behind them, away from the square.
    for model, (x, z), yaw in (("chandlers_stall", (-12, 8), 124), ("smiths_stall", (12, 8), -124)):
        back = np.array([x, z]) - 1.7 * _forward(yaw)
        footprint(*back, yaw, (1.6, 0.6), p.WOOD, 0.5)
        # The box fills the stall up to its awning, so that the camera stays out from under it and out of its posts.
        scenery.add(model.replace("_", " ").title(), model, (back[0], 0, back[1]), yaw, box=((0, 1.35, 0.1), (3.0, 2.7, 2.0)))
    for name, model, (x, z), yaw, offset in (("Tally Crates", "crate_stack", (-14, -6), 67, (1.2, -2.0)),
                                             ("Tally Barrels", "barrels", (-14, -6), 67, (-1.4, -1.9)),
                                             ("Herald Sacks", "sacks", (14, -6), -67, (1.1, -1.8)),
                                             ("Herald Crates", "crate_stack", (14, -6), -67, (-1.6, -2.1))):
        place = np.array([x, z]) + _turned(offset, yaw)
        scenery.add(name, model, (place[0], 0, place[1]), yaw + 15)

    for index, angle in enumerate((20, 70, 160, 200, 250, 290, 340)):
        x, z = 19 * np.sin(np.radians(angle)), 19 * np.cos(np.radians(angle))
        scenery.add(f"Lantern {index + 1}", "lantern_post", (x, 0, z), angle + 180)
    for index, ((x, z), yaw) in enumerate((((-24, -18), 30), ((18, 26), -60), ((30, -26), 20), ((-2, 44), 0))):
        scenery.add(f"Net Rack {index + 1}", "net_rack", (x, ground.height(x, z), z), yaw)

    scenery.add("Tide Gauge", "tide_gauge", (7, 0, 1.5), -20)
    # The jetty runs east from the square's road into what was once the harbour.
    footprint(44, -8, 90, (1.6, 6.2), p.WOOD, 0.9)
    scenery.add("Jetty", "jetty", (38, 0, -8), 90, box=((0, 0.45, 6), (3, 0.9, 12)))
    # Goods still come up from the old harbour floor by the cargo lift beside the jetty; its platform is solid.
    footprint(47, 5, 0, (1.6, 1.6), p.WOOD, 0.9)
    lift = scenery.add("Cargo Lift", "cargo_lift", (47, 0, 5), 0,
                       components={"Animator": {"controller": "Cargo Lift"}, "ServerClockAnimation": {},
                                   "NavMeshModifier": {"ignoreFromBuild": True}})
    lift["overrides"] = {"Platform": {"components": {"BoxCollider": {"center": [0, 0.12, 0], "size": [3, 0.26, 3]}}}}
    # The lookout, with its ladder on the side that faces the square's road.
    footprint(32, 14, 0, (2.1, 2.1), p.WOOD, 0.9)
    scenery.add("Lookout", "lookout", (32, 0, 14), 0, box=((0, 2, 0), (4, 4, 4)))
    scenery.node(_ladder([32, 0, 16.05]))

    goods = np.clip(1 - square - keep_clear - plot - lanes, 0, 1) * (land.steepness() < 10) * (land.heights < 1)
    land.mottle(seed=26)
    ground.scatter(CRATE, 14, goods, seed=27, scales=(0.8, 1.1))
    ground.scatter(BARREL, 14, goods, seed=28, scales=(0.85, 1.1))
    ground.scatter(SACKS, 10, goods, seed=29, scales=(0.8, 1.1))
    outskirts = np.clip(1 - square - plot - lanes - keep_clear, 0, 1)
    ground.scatter(WRACK, 120, outskirts * (land.heights > 0.4), seed=30)
    ground.scatter(BOULDER, 18, outskirts * smoothstep(2, 5, land.heights), seed=31, scales=(0.7, 1.6))
    ground.scatter(PEBBLES, 160, outskirts * (land.steepness() < 15), seed=32)
    ground.scatter(STARFISH, 40, outskirts * (land.steepness() < 8), seed=33)
    _edge_walls(ground, scenery)
    return ground, scenery


SHOALS_PLACES = [
    # The camp, its portals and the test spots around it.
    (0, 0, 17), (0, -10, 3), (11, -4, 3), (30, 0, 4), (0, -40, 5),
    # Spawn areas, each a little beyond its radius.
    (-26, 4, 8), (8, 28, 8), (-6, 32, 8), (18, 36, 8), (4, 42, 8), (42, 48, 8), (58, 62, 8), (-36, 70, 9),
    (24, 84, 9), (32, 8, 11), (-24, 24, 10), (-80, 10, 14), (22, -18, 12),
    # Things that stand alone.
    # The stones and the Dame are fought from afar too, so their ground is level well beyond their reach.
    (-48, 46, 13), (-8, 78, 13), (-72, 92, 13), (-30, 108, 14), (-27, -22, 3), (40, -34, 3), (64, 88, 9),
]


def wrackweed_shoals():
    """The field: knolls and slopes between level feeding grounds, the camp in the middle, a pool and a pit."""
    ground = Ground(256, p.SAND, spacing=2.0)
    land = ground.land
    trails = [[(0, 0), (-26, 4)], [(0, 0), (8, 28), (4, 42), (42, 48), (58, 62), (64, 88)],
              [(0, 0), (-24, 24), (-48, 46), (-36, 70), (-8, 78), (-30, 108), (-72, 92)], [(0, 0), (32, 8)],
              [(0, 0), (22, -18), (40, -34)], [(0, 0), (0, -40)], [(-24, 24), (-80, 10)], [(-8, 78), (24, 84)],
              [(0, 0), (-27, -22)]]
    trail = np.clip(sum(ground.path(points, 4, 3) for points in trails), 0, 1)

    land.lift(1.6 * land.noise(22, seed=41) + 0.5 * land.noise(7, seed=42))
    for (x, z), radius, height in (((-62, -62), 18, 9), ((82, -52), 16, 7), ((-96, 52), 14, 8), ((46, 104), 14, 6),
                                   ((100, 40), 16, 6), ((-20, 52), 6, 3.5), ((28, 60), 7, 4), ((-58, 106), 12, 5),
                                   ((96, 96), 14, 7), ((-104, -20), 12, 6)):
        land.lift(height * ground.disc((x, z), radius * 0.3, radius) * (1 - 0.7 * trail))
    # The bank rises within the last 10 m, too steep to walk up anywhere along it; the knolls stand clear of it.
    land.lift(land.rim(10) * (12 + 3 * land.noise(12, seed=43) + 0.8 * land.noise(3, seed=44)))
    clear = _level_places(ground, SHOALS_PLACES)
    land.level(trail * 0.6, 0)
    _banked(land, 9, width=10)

    # A deep pool by the fishing spot, and a pit too deep to climb out of, away from every trail.
    pool, pit = (-37, -33), (62, 18)
    land.level(ground.disc(pool, 5, 6), -3.5)
    land.level(ground.disc(pit, 4, 3), -9.8)

    weed = smoothstep(0, 0.25, land.noise(13, seed=45)) * (1 - trail) * (1 - clear)
    land.paint(smoothstep(0, 0.9, land.noise(6, seed=46)) * 0.5, p.SILT)
    land.paint(weed, p.mix(p.MOSS, p.KELP, smoothstep(-0.8, 1.2, land.noise(5, seed=47))[..., None]))
    land.paint(smoothstep(1.5, 6, land.heights) * 0.5, p.mix(p.SILT, p.MUD, 0.4))
    land.paint(smoothstep(-0.4, -2.5, land.heights), p.mix(p.MUD, p.TEAL, 0.45))
    land.paint(ground.disc(pit, 5, 3), p.darker(p.MUD, 0.6))
    land.paint(smoothstep(24, 36, land.steepness()), p.mix(p.ROCK, p.SILT, 0.3))
    land.paint(trail * 0.65, p.lighter(p.SAND, 0.3))
    land.paint(ground.disc((0, 0), 14, 2) * 0.5, p.mix(p.SAND, p.ROPE, 0.6))
    land.paint(ground.disc((64, 88), 8, 2) * 0.8, p.mix(p.FOAM, p.SAND, 0.3))
    scars = np.zeros_like(ground.x)
    for x, z in ((-48, 46), (-8, 78), (-72, 92)):
        scars = np.maximum(scars, ground.disc((x, z), 3, 4))
    land.paint(scars * 0.8, p.mix(p.SILT, p.PLUM, 0.25))
    land.paint(ground.disc((-30, 108), 7, 3) * 0.5, p.mix(p.SILT, p.CORAL, 0.3))
    land.mottle(seed=48)

    scenery = Scenery()
    # The camp: two tents and a fire beside the guide, and the stores of the camp.
    for name, model, (x, z), yaw in (("Tent", "camp_tent", (-9, 8), 110), ("Far Tent", "camp_tent", (9, 10), -115),
                                     ("Campfire", "campfire", (-5, 3), 0), ("Camp Crates", "crate_stack", (-11, 2), 40),
                                     ("Camp Barrels", "barrels", (10, 4), -20), ("Camp Sacks", "sacks", (6, 14), 10),
                                     ("Camp Lantern", "lantern_post", (-3, 9), 150),
                                     ("Gate Lantern", "lantern_post", (4, -9), -30)):
        box = ((0, 0.9, 0), (2.6, 1.8, 2.6)) if model == "camp_tent" else None
        scenery.add(name, model, (x, 0, z), yaw, box=box)
    for index, (x, z) in enumerate(((-48, 46), (-8, 78), (-72, 92))):
        scenery.add(f"Scar {index + 1}", "dravok_scar", (x, 0, z), 37 * index)
    for index, angle in enumerate(range(0, 360, 45)):
        x, z = 64 + 10.5 * np.sin(np.radians(angle)), 88 + 10.5 * np.cos(np.radians(angle))
        ground.plant(SALT, x, z, angle, 0.8 + 0.1 * (index % 3))
    scenery.add("Ribs", "rib_bones", (-46, ground.height(-46, 116), 116), 60)
    scenery.add("Wreck", "stranded_hull", (-60, ground.height(-60, -20), -20), 140,
                box=((0, 1.4, 0), (4, 2.8, 9)))
    scenery.add("Lost Smack", "beached_hull", (52, ground.height(52, -60), -60), 30, box=((0, 1.4, 0), (3.4, 2.8, 9.6)))
    scenery.node(_water("Pool", pool, (22, 22), -0.35, 3.4))
    land.paint(smoothstep(-0.2, -0.8, land.heights) * ground.disc(pool, 9, 2) * 0.85, p.SEA)

    open_ground = np.clip(1 - trail - clear, 0, 1) * (land.steepness() < 24) * (land.heights > -0.3)
    ground.scatter(BOULDER, 70, open_ground, seed=49, scales=(0.6, 1.8))
    ground.scatter(CORAL_TREE, 60, open_ground * weed, seed=50)
    ground.scatter(WRACK, 900, np.clip(1 - trail, 0, 1) * weed * (land.steepness() < 30), seed=51)
    ground.scatter(PEBBLES, 700, (1 - weed) * (land.steepness() < 15), seed=52)
    ground.scatter(STARFISH, 200, (1 - weed) * (land.steepness() < 8) * (land.heights > -0.5), seed=53)
    _edge_walls(ground, scenery)
    return ground, scenery


SLUICE_ROOMS = [((0, 3), (14, 17)), ((0, 38), (16, 18)), ((0, 78), (20, 22))]


def ninefold_sluice():
    """Three rooms of dressed stone in a row along Z, each opening into the next through a gate."""
    ground = Ground(120, p.SLATE, middle=(0, 45))
    land = ground.land
    inside = np.clip(sum(ground.rect(centre, half, 0) for centre, half in SLUICE_ROOMS), 0, 1)
    land.lift(6 + 2.5 * land.noise(9, seed=61) + 0.6 * land.noise(3, seed=62))
    land.level(np.clip(sum(ground.rect(centre, (half[0] + 1.5, half[1] + 1.5), 3) for centre, half in SLUICE_ROOMS),
                       0, 1), 0)

    flags = (np.abs(((ground.x + 0.5) % 2) - 1) < 0.08) | (np.abs(((ground.z + 0.5) % 2) - 1) < 0.08)
    stone = p.mix(p.SLATE, p.ROCK, 0.55)
    land.paint(inside, stone)
    land.paint(inside * smoothstep(-0.2, 0.9, land.noise(5, seed=63)) * 0.4, p.darker(stone, 0.15))
    land.paint(inside * flags * 0.5, p.darker(p.SLATE, 0.3))
    land.paint(inside * ground.path([(0, -16), (0, 100)], 1.4, 0.3) * 0.8, p.mix(p.TEAL, p.SLATE, 0.5))
    land.paint(inside * smoothstep(0.35, 0.8, land.noise(4, seed=64)) * 0.7, p.mix(p.KELP, p.SLATE, 0.4))
    land.paint(1 - inside, p.darker(p.SLATE, 0.35))
    # The guardian's floor is marked in a cool colour: a red mark there would pass for the warning of his slam.
    land.paint(ground.disc((0, 84), 6, 1) * 0.5, p.mix(p.SLATE, p.STEEL, 0.35))
    land.mottle(seed=65)

    scenery = Scenery()
    count = 0

    def wall(x0, z0, x1, z1, gap=None):
        """Walls from one corner to another along X or Z, leaving out the gap (start, end) along the way."""
        nonlocal count
        along_x = z0 == z1
        start, end = (x0, x1) if along_x else (z0, z1)
        spans = [(start, end)] if gap is None else [(start, gap[0]), (gap[1], end)]
        for low, high in spans:
            pieces = max(1, int(np.ceil((high - low) / 8 - 0.01)))
            length = (high - low) / pieces
            for index in range(pieces):
                middle = low + length * (index + 0.5)
                count += 1
                position = (middle, 0, z0) if along_x else (x0, 0, middle)
                scenery.add(f"Wall {count}", "sluice_wall", position, 0 if along_x else 90,
                            box=((0, 2.125, 0), (8, 4.25, 1.2)), scale=[round(length / 8, 3), 1, 1])

    (c1, h1), (c2, h2), (c3, h3) = SLUICE_ROOMS
    south, first, second, north = c1[1] - h1[1], c1[1] + h1[1], c2[1] + h2[1], c3[1] + h3[1]
    wall(-h1[0], south, h1[0], south)
    wall(-h1[0], south, -h1[0], first)
    wall(h1[0], south, h1[0], first)
    wall(-h2[0], first, h2[0], first, gap=(-4, 4))
    wall(-h2[0], first, -h2[0], second)
    wall(h2[0], first, h2[0], second)
    wall(-h3[0], second, h3[0], second, gap=(-4, 4))
    wall(-h3[0], second, -h3[0], north)
    wall(h3[0], second, h3[0], north)
    wall(-h3[0], north, h3[0], north)
    for index, z in enumerate((first, second)):
        scenery.add(f"Gate {index + 1}", "sluice_gate", (0, 0, z), 0,
                    components={"BoxCollider": {"center": [3.5, 2.5, 0], "size": [1, 5, 1.4]}},
                    children=[{"name": "Pier", "position": [-3.5, 2.5, 0],
                               "components": {"BoxCollider": {"size": [1, 5, 1.4]}}},
                              # Over the walkers' heads; they keep the camera out of the lintel and its bars.
                              {"name": "Lintel", "position": [0, 5.6, 0],
                               "components": {"BoxCollider": {"size": [6, 1.2, 1.6]}}},
                              # The bars hang apart, and a foe or loot seen between them takes a click: the band
                              # stops the camera but no ray that picks.
                              {"name": "Bars", "position": [0, 4.4, 0], "layer": 2,
                               "components": {"BoxCollider": {"size": [6, 1.2, 1.6]}}}])
    pillars = [(-11, -11), (11, -11), (-11, 17), (11, 17), (-13, 24), (13, 24), (-13, 52), (13, 52), (-17, 60),
               (17, 60), (-17, 96), (17, 96), (-9, 78), (9, 78)]
    for index, (x, z) in enumerate(pillars):
        scenery.add(f"Pillar {index + 1}", "chain_pillar", (x, 0, z), 0, box=((0, 2, 0), (1.1, 4, 1.1)))
    for index, z in enumerate(range(-10, 100, 6)):
        if abs(z - first) > 3 and abs(z - second) > 3:
            scenery.add(f"Runnel {index + 1}", "sluice_channel", (0, 0, z), 0)
    for name, model, (x, z), yaw in (("Tinker's Crates", "crate_stack", (-11, 7), 30),
                                     ("Tinker's Barrels", "barrels", (-11, 1), -20),
                                     ("Spare Chain", "sacks", (12, -8), 0), ("Guard Stores", "barrels", (13, 44), 90),
                                     ("Broken Crates", "crate_stack", (-13, 30), 200)):
        scenery.add(name, model, (x, 0, z), yaw)

    floor = inside * (1 - ground.path([(0, -16), (0, 100)], 3, 0.01))
    ground.scatter(PEBBLES, 120, floor * (1 - ground.disc((0, 84), 8, 2)), seed=66, scales=(0.6, 1))
    ground.scatter(WRACK, 60, floor * smoothstep(0.3, 0.8, land.noise(4, seed=64)), seed=67, scales=(0.5, 0.9))
    _edge_walls(ground, scenery)
    return ground, scenery


def cormorant_weir():
    """The weir: a dam of masonry across a dry river, its castle astride the middle with the heart in the yard."""
    ground = Ground(120, p.SILT, middle=(0, 20))
    land = ground.land
    wall_z, back_z, side_x = 26, 56, 27
    bed = ground.rect((0, 20), (34, 80), 14)
    land.lift(land.noise(10, seed=71) * 0.6 + (1 - bed) * (6 + 2 * land.noise(8, seed=72)))
    land.lift(land.rim(10) * 6)
    land.level(ground.rect((0, 41), (30, 17), 3), 0)
    clear = _level_places(ground, [(0, 0, 14), (0, -8, 3), (6, 4, 3), (0, 31, 6), (0, 40, 7), (0, 45, 6)])
    land.level(ground.path([(0, -40), (0, 30)], 10, 4), 0)
    # The road comes up out of the river bed downstream, which the bank closes like its sides.
    _banked(land, 8)

    land.paint(smoothstep(0, 0.8, land.noise(5, seed=73)) * 0.6, p.MUD)
    land.paint(smoothstep(-0.2, 0.8, land.noise(3, seed=74)) * (land.heights < 0.3) * 0.3, p.mix(p.MUD, p.TEAL, 0.4))
    land.paint(smoothstep(1, 4, land.heights), p.mix(p.MOSS, p.SILT, 0.4))
    land.paint(smoothstep(22, 34, land.steepness()), p.mix(p.ROCK, p.SILT, 0.3))
    yard = ground.rect((0, (wall_z + back_z) / 2), (side_x, (back_z - wall_z) / 2), 0)
    land.paint(yard * 0.8, p.mix(p.ROCK, p.SAND, 0.45))
    land.paint(yard * ((np.abs(((ground.x + 1) % 2.5) - 1.25) < 0.1) | (np.abs((ground.z % 2.5) - 1.25) < 0.1)) * 0.4,
               p.darker(p.ROCK, 0.3))
    land.paint(ground.path([(0, -40), (0, wall_z)], 5, 1) * (1 - land.rim(6)) * 0.5, p.mix(p.SAND, p.ROCK, 0.4))
    land.paint(ground.disc((0, 45), 5, 0.3) * 0.6, p.darker(p.ROCK, 0.2))
    land.paint(ground.rect((0, 2), (10, 10), 3) * 0.35, p.mix(p.SAND, p.OILCLOTH, 0.2))

    scenery = Scenery()
    count = 0

    def curtain(x0, x1, z, yaw=0):
        nonlocal count
        pieces = max(1, int(round(abs(x1 - x0) / 10)))
        for index in range(pieces):
            middle = x0 + (x1 - x0) * (index + 0.5) / pieces
            count += 1
            x, z_at = (middle, z) if yaw == 0 else (z, middle)
            position = (x, min(0.0, ground.height(x, z_at) - 0.3) if abs(x) < side_x + 1 else ground.height(x, z_at) - 0.8, z_at)
            scenery.add(f"Curtain {count}", "weir_wall", position, yaw, box=((0, 2.9, 0), (10, 5.8, 2)),
                        scale=[round(abs(x1 - x0) / pieces / 10, 3), 1, 1])
        land.paint(ground.rect(((x0 + x1) / 2, z) if yaw == 0 else (z, (x0 + x1) / 2),
                               (abs(x1 - x0) / 2, 1.1) if yaw == 0 else (1.1, abs(x1 - x0) / 2), 0.3), p.ROCK)

    # The weir itself runs from bank to bank; its middle is the castle's front, pierced by the gatehouse.
    curtain(-60, -side_x, wall_z)
    curtain(side_x, 60, wall_z)
    curtain(-side_x, -7, wall_z)
    curtain(7, side_x, wall_z)
    curtain(wall_z, back_z, -side_x, yaw=90)
    curtain(wall_z, back_z, side_x, yaw=90)
    curtain(-side_x, side_x, back_z)
    land.paint(ground.rect((0, wall_z), (7, 1.6), 0.3) * 0.9, p.ROCK)
    scenery.add("Gatehouse", "weir_gatehouse", (0, 0, wall_z), 0,
                components={"BoxCollider": {"center": [5.5, 4, 0], "size": [3, 8, 3]}},
                children=[{"name": "West Tower", "position": [-5.5, 4, 0],
                           "components": {"BoxCollider": {"size": [3, 8, 3]}}},
                          {"name": "Arch", "position": [0, 7.2, 0], "components": {"BoxCollider": {"size": [8, 1.6, 3]}}}])
    for index, (x, z) in enumerate(((-side_x, wall_z), (side_x, wall_z), (-side_x, back_z), (side_x, back_z))):
        land.paint(ground.disc((x, z), 2.5, 0.3), p.darker(p.ROCK, 0.1))
        scenery.add(f"Tower {index + 1}", "weir_tower", (x, 0, z), 45 * index, box=((0, 4.5, 0), (4.6, 9, 4.6)))
    scenery.add("Heart's Dais", "windlass_dais", (0, 0, 45))
    for name, model, (x, z), yaw in (("Herald's Crates", "crate_stack", (9, 7), -30),
                                     ("Herald's Barrels", "barrels", (9, 1), 10),
                                     ("Yard Stores", "crate_stack", (-22, 56), 15), ("Yard Barrels", "barrels", (22, 56), -15),
                                     ("Siege Sacks", "sacks", (-8, 12), 40)):
        scenery.add(name, model, (x, 0, z), yaw)
    for index, x in enumerate((-5, 5)):
        scenery.add(f"Road Lantern {index + 1}", "lantern_post", (x, 0, 16), 180 if x > 0 else 0)
    # Behind the castle the reservoir still holds a little water, which is what the weir is for.
    scenery.node(_water("Reservoir", (0, 72), (120, 20), 0.4, 1.8))
    land.level(ground.rect((0, 74), (60, 10), 4), -1.2)
    land.paint(ground.rect((0, 74), (60, 10), 4), p.mix(p.MUD, p.TEAL, 0.5))
    land.paint(ground.rect((0, 74), (60, 10), 2) * 0.8, p.SEA)

    land.mottle(seed=75)
    outside = np.clip(1 - clear - yard - ground.path([(0, -40), (0, 30)], 12, 2), 0, 1) * (land.steepness() < 20)
    ground.scatter(BOULDER, 30, outside * (ground.z < 20), seed=76, scales=(0.6, 1.5))
    ground.scatter(PEBBLES, 260, outside, seed=77)
    ground.scatter(WRACK, 140, outside * (land.heights > 0.5), seed=78)
    ground.scatter(CRATE, 6, outside * (ground.z < 20) * (ground.z > -30), seed=79)
    _edge_walls(ground, scenery)
    return ground, scenery


# Where the maps' population templates place the NPCs and the portals, marked on the minimap picture so that the
# minimap and the big map show a newcomer the way. Keep these in step with `templates/maps/NAME_population`.
MARKS = {
    "drykeel": {"npcs": [(0, 12), (-12, 8), (12, 8), (-14, -6), (14, -6)], "portals": [(0, -10)]},
    "wrackweed_shoals": {"npcs": [(0, 8), (64, 88)], "portals": [(0, -10), (11, -4)]},
    "ninefold_sluice": {"npcs": [(-6, 4)], "portals": [(0, -8)]},
    "cormorant_weir": {"npcs": [(6, 4)], "portals": [(0, -8)]},
}


def _marked(ground, picture, marks):
    """Draws a cream dot for each NPC and a blue ring for each portal; +Z is at the top of the picture."""
    pixels = picture.image.width
    scale = pixels / ground.land.size
    draw = ImageDraw.Draw(picture.image)

    def spot(x, z):
        return ((x - ground.middle[0] + ground.land.size / 2) * scale,
                (ground.middle[1] + ground.land.size / 2 - z) * scale)

    radius = pixels / 40
    for x, z in marks["portals"]:
        cx, cy = spot(x, z)
        draw.ellipse((cx - radius - 3, cy - radius - 3, cx + radius + 3, cy + radius + 3), fill=(31, 34, 56))
        draw.ellipse((cx - radius, cy - radius, cx + radius, cy + radius), fill=(127, 216, 255))
        draw.ellipse((cx - radius / 2, cy - radius / 2, cx + radius / 2, cy + radius / 2), fill=(31, 34, 56))
    radius = pixels / 56
    for x, z in marks["npcs"]:
        cx, cy = spot(x, z)
        draw.ellipse((cx - radius - 3, cy - radius - 3, cx + radius + 3, cy + radius + 3), fill=(31, 34, 56))
        draw.ellipse((cx - radius, cy - radius, cx + radius, cy + radius), fill=(255, 248, 234))
    return picture


def build():
    for make in (drykeel, wrackweed_shoals, ninefold_sluice, cormorant_weir):
        ground, scenery = make()
        yield f"land/{make.__name__}.terrain", ground.land
        yield f"pictures/maps/{make.__name__}.png", _marked(ground, ground.land.minimap(512), MARKS[make.__name__])
        yield f"scenery/{make.__name__}.json", scenery
