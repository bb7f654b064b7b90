"""The character builder."""

from dataclasses import dataclass, field
from typing import Callable

import numpy as np

from kit import palette
from kit.rig import Model

from . import combat, gaits, motions, outfits
from .body import BODIES, neck, on_head
from .head import Face, hair, head
from .skeleton import RIG


@dataclass(frozen=True)
class Look:
    body: str = "broad"
    outfit: Callable = outfits.deckhand
    skin: np.ndarray = field(default_factory=palette.SKIN_TAN.copy)
    face: Face = Face()
    hairstyle: str = "tousled"  # None leaves the head bare, for a hat or for hair that the player chooses.
    hair_color: np.ndarray = field(default_factory=palette.HAIR_BROWN.copy)


def character(look, *extras):
    """One skinned mesh on the shared rig, without clips. `extras` are further bound meshes, such as a hat."""
    mesh = look.outfit(BODIES[look.body], look.skin) + neck(look.skin)
    mesh += on_head(head(look.skin, look.face, look.hair_color) + hair(look.hairstyle, look.hair_color))
    return Model(sum(extras, mesh), RIG)


def all_clips():
    return [*motions.clips(), *gaits.clips(), *combat.clips()]
