"""The deckhand, whose file carries every humanoid clip, the four classes in both bodies, and loose hair."""

from dataclasses import replace

from humanoid import outfits
from humanoid.character import Look, all_clips, character
from humanoid.head import HAIRSTYLES, Face, hair
from kit import palette as p
from kit.rig import Model

LOOKS = {
    "warrior_broad": Look("broad", outfits.warrior, p.SKIN_TAN, Face(frown=14, nose=1.3, has_beard=True), "tousled",
                          p.HAIR_COPPER),
    "warrior_slender": Look("slender", outfits.warrior, p.SKIN_FAIR, Face(p.SEA, frown=10, has_lashes=True), "ponytail",
                            p.HAIR_FLAX),
    "sura_broad": Look("broad", outfits.sura, p.SKIN_FAIR, Face(p.FLAME, frown=18, smile=0.003), "tousled",
                       p.HAIR_SALT),
    "sura_slender": Look("slender", outfits.sura, p.SKIN_BROWN, Face(p.VIOLET, frown=12, has_lashes=True), "bob",
                         p.HAIR_SALT),
    "ninja_broad": Look("broad", outfits.ninja, p.SKIN_TAN, Face(frown=16), "topknot", p.HAIR_BLACK),
    "ninja_slender": Look("slender", outfits.ninja, p.SKIN_FAIR, Face(p.KELP, frown=12, has_lashes=True), "ponytail",
                          p.HAIR_BLACK),
    "shaman_broad": Look("broad", outfits.shaman, p.SKIN_DEEP, Face(frown=-6, smile=0.018), "cropped", p.HAIR_BLACK),
    "shaman_slender": Look("slender", outfits.shaman, p.SKIN_TAN, Face(p.TEAL, frown=-6, has_lashes=True), "braids",
                           p.HAIR_BROWN),
}


def build():
    yield "models/human.glb", replace(character(Look()), clips=all_clips())
    for name, look in LOOKS.items():
        yield f"models/characters/{name}.glb", character(replace(look, hairstyle=None))
    # White, so that the material's colour tints it.
    for style in HAIRSTYLES:
        yield f"models/hair/{style}.glb", Model(hair(style, p.WHITE))
