"""The people of the story, and the weir's guard, who is a person too."""

from copy import copy
from dataclasses import replace
from functools import partial

from humanoid import outfits
from humanoid.body import front_of, on_head, on_trunk, pauldron
from humanoid.character import Look, all_clips, character
from humanoid.head import Face, cap
from humanoid.skeleton import RIG
from kit import palette as p
from kit.shapes import blob, box, cone, hoop, lathe, slab, tube
from kit.woodwork import block, crate

from . import weapons

# The guard's own clips, under the names that every monster has.
_GUARD_CLIPS = {"Idle": "TwoHandIdle", "Walk": "Walk", "Run": "TwoHandRun", "Attack": "TwoHandAttack1",
                "Slam": "SlamAttack", "Hurt": "Hurt", "Dead": "Dead"}


def _held(mesh, pitch=90):
    return mesh.turned(pitch=pitch).moved(*RIG.position("RightHandSocket")).bound("RightHand")


def _staff(color, top):
    return _held(lathe([(0.025, -0.6), (0.03, 1.25)], color, 5).moved(z=0.03) + top.moved(0, 1.25, 0.03), pitch=6)


def _coat(coat, trim):
    return partial(outfits.coated, coat=coat, trim=trim)


def _aproned(apron, **colors):
    def outfit(body, skin):
        cloth = slab([(0.2, 0.5), (0.13, 1.12), (-0.13, 1.12), (-0.2, 0.5)], 0.03, apron)
        return outfits.deckhand(body, skin, **colors) + on_trunk(cloth.moved(z=front_of(body, 1.04) + 0.02))

    return outfit


def _spectacles(color, height=-0.025):
    return on_head(hoop(0.062, 0.014, color, 8).turned(90, 18).moved(0.095, height, 0.235).paired())


def harbourmistress_nuvela():
    def uniform(body, skin):
        return outfits.coated(body, skin, p.NAVY, p.BRASS) + pauldron(body, p.BRASS, p.OILCLOTH).paired()

    brim = slab([(-0.46, 0), (-0.3, 0.17), (0, 0.3), (0.3, 0.17), (0.46, 0), (0, -0.03)], 0.36, p.NAVY, 0.6)
    hat = brim.painted(p.BRASS, lambda x, y, z: (y > 0.16) & (abs(z) < 0.1))
    hat += blob((0.06, 0.06, 0.03), p.CORAL, 6, 3).moved(0, 0.12, 0.19)
    look = Look("slender", uniform, p.SKIN_BROWN, Face(frown=6, has_lashes=True), "braids", p.HAIR_SALT)
    return character(look, on_head(hat.moved(y=0.17)))


def chandler_pimsa():
    headscarf = cap(p.CORAL, swell=1.12) + cone((0, 0.27, 0), (0.16, 0.42, 0), 0.07, p.CORAL, 4).paired()
    basket = lathe([(0.1, -0.3), (0.17, -0.12)], p.ROPE) + hoop(0.15, 0.015, p.WOOD).turned(roll=90).moved(y=-0.12)
    basket += blob(0.07, p.MOSS, 5, 3).moved(0, -0.1, 0.07).ringed(3)
    look = Look("slender", _aproned(p.FOAM, stripe=p.CORAL, trousers=p.KELP), p.SKIN_FAIR,
                Face(p.KELP, frown=-8, smile=0.022, has_lashes=True), "bob", p.HAIR_COPPER)
    return character(look, on_head(headscarf), _held(basket.moved(x=0.08), pitch=0))


def anchorsmith_borrun():
    look = Look("broad", _aproned(p.LEATHER, stripe=p.SLATE, trousers=p.TAR, kerchief=p.FLAME), p.SKIN_DEEP,
                Face(frown=14, nose=1.5, has_beard=True), None, p.HAIR_BLACK)
    band = hoop(0.215, 0.025, p.LEATHER, 12).moved(y=0.13)
    return character(look, on_head(band), _spectacles(p.BRASS, 0.14), _held(weapons.mallet(p.IRON).scaled(1.4)))


def tallyman_tezbek():
    hat = lathe([(0.36, 0.15), (0.35, 0.18), (0.21, 0.19), (0.215, 0.27), (0.25, 0.56)], [p.TAR, p.TAR, p.BRASS, p.TAR], 10)
    ledger = box((0.09, 0.3, 0.24), p.CRIMSON) + box((0.06, 0.31, 0.22), p.FOAM).moved(z=0.015)
    look = Look("slender", _coat(p.KELP, p.SAIL), p.SKIN_FAIR, Face(nose=1.6, smile=0), "cropped", p.HAIR_SALT)
    return character(look, on_head(hat), _spectacles(p.BRASS), _held(ledger.moved(0.04, 0, 0.05), pitch=0))


def herald_yelkin():
    beret = blob((0.34, 0.12, 0.32), p.CRIMSON, 10, 4).turned(roll=12).moved(y=0.22)
    plume = tube([(0.15, 0.25, 0.1), (0.24, 0.5, -0.05), (0.26, 0.56, -0.32)], [0.02, 0.08, 0.01], p.FOAM, 4)
    pennant = slab([(0, 0.45), (0.7, 0.25), (0, 0)], 0.02, p.CRIMSON) + lathe([(0.03, 0), (0, 0.65)], p.BRASS, 5)
    look = Look("broad", _coat(p.CRIMSON, p.OILCLOTH), p.SKIN_TAN, Face(p.SEA, smile=0.02), "bob", p.HAIR_FLAX)
    return character(look, on_head(beret + plume), _staff(p.WOOD, pennant))


def mudguide_oshka():
    hat = lathe([(0.55, 0.1), (0.3, 0.24), (0, 0.42)], [p.ROPE, p.SAND], 12).mottled()
    pack = block((0.4, 0.45, 0.22), p.LEATHER, 0, 0.78, -0.26, 0.05)
    pack += lathe([(0.1, -0.28), (0.1, 0.28)], p.CORAL, 6).turned(roll=90).moved(0, 1.28, -0.3)
    look = Look("slender", _coat(p.TEAL, p.ROPE), p.SKIN_TAN, Face(frown=4, has_lashes=True), "braids", p.HAIR_BLACK)
    return character(look, on_head(hat), pack.bound("UpperChest"), _staff(p.SILT, blob(0.09, p.FLAME, 6, 3)))


def tinker_vidrel():
    look = Look("slender", _aproned(p.PLUM, stripe=p.OILCLOTH, trousers=p.SLATE, kerchief=p.LAGOON), p.SKIN_FAIR,
                Face(p.VIOLET, frown=-10, nose=1.3, smile=0.02), "tousled", p.FLAME)
    toolbox = crate(0.42).moved(0, 0.8, -0.36) + tube([(0.12, 1.2, -0.36), (0.2, 1.75, -0.4)], [0.03, 0.07], p.BRASS)
    return character(look, _spectacles(p.TAR), toolbox.bound("UpperChest"), _held(weapons.mallet(p.BRASS)))


def saltraker_pell():
    rake = box((0.5, 0.05, 0.05), p.WOOD)
    for x in (0.08, 0.22):
        rake += cone((x, 0, 0), (x, 0.2, 0), 0.025, p.STEEL, 4).paired()
    look = Look("broad", _coat(p.FOAM, p.SEA), p.SKIN_BROWN, Face(has_beard=True, smile=0.02), None, p.HAIR_SALT)
    turban = blob((0.3, 0.17, 0.3), p.SEA, 9, 4).mottled(0.12).moved(y=0.2)
    return character(look, on_head(turban), _staff(p.WOOD, rake))


def weir_pikehand():
    """A guard in black and steel, whose helmet has a cormorant's beak."""
    def armour(body, skin):
        return outfits.coated(body, skin, p.TAR, p.CRIMSON) + pauldron(body, p.STEEL, p.CRIMSON).paired()

    helmet = cap(p.IRON, front=0.07, side=-0.14, swell=1.05) + cone((0, 0.14, 0.2), (0, 0.06, 0.58), 0.1, p.OILCLOTH, 4)
    helmet += tube([(0, 0.27, 0.1), (0, 0.42, -0.08), (0, 0.3, -0.4)], [0.04, 0.1, 0.01], p.CRIMSON, 4)
    guard = character(Look("broad", armour, p.SKIN_TAN, Face(frown=22, smile=-0.006), None), on_head(helmet),
                      _held(weapons.boathook(weapons.DECKHAND)))
    shared = {clip.name: clip for clip in all_clips()}
    clips = []
    for name, source in _GUARD_CLIPS.items():
        clips.append(copy(shared[source]))
        clips[-1].name = name
    return replace(guard, clips=clips)


def build():
    for npc in (harbourmistress_nuvela, chandler_pimsa, anchorsmith_borrun, tallyman_tezbek, herald_yelkin,
                mudguide_oshka, tinker_vidrel, saltraker_pell):
        yield f"models/npcs/{npc.__name__}.glb", npc()
    yield "models/creatures/weir_pikehand.glb", weir_pikehand()
