"""Monsters, pets and mounts."""

from bestiary import companions, shoals, sluice

CREATURES = (
    shoals.dab_waddler, shoals.cockle_hopper, shoals.wrack_snipper, shoals.brine_gargler, shoals.silt_nipper,
    shoals.thirsting_dravok_stone, shoals.dame_limpet,
    sluice.sluice_clanker, sluice.the_ninth_gatewright, sluice.weir_windlass,
    companions.bilgeling, companions.dock_otter, companions.stiltcrab,
)


def build():
    for creature in CREATURES:
        yield f"models/creatures/{creature.__name__}.glb", creature()
