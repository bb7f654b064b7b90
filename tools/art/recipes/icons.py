"""Icons of everything that the game's data names."""

from PIL import Image, ImageDraw

from kit import palette as p
from kit.pictures import Picture, icon, rgba

WEAPONS = {
    "cutlass": dict(symbol="🗡", angle=180),
    "boathook": dict(symbol="🪝"),
    "knife": dict(symbol="🔪"),
    "bow": dict(symbol="🏹"),
    "rattle": dict(symbol="🪇"),
}

ITEMS = {
    **{f"deckhand_{name}": design for name, design in WEAPONS.items()},
    **{f"pilot_{name}": dict(design, tint=p.BRASS, badge="⭐") for name, design in WEAPONS.items()},
    "ebbcutter": dict(symbol="🗡", angle=180, tint=p.VIOLET, badge="🌊"),
    "bare_hands": dict(symbol="👊"),
    "hatch_lid": dict(symbol="🛡", tint=p.WOOD),
    "reed_arrow": dict(symbol="🪶", tint=p.ROPE),
    "barbed_arrow": dict(symbol="🪶", tint=p.STEEL, badge="🔺"),
    "mudpick": dict(symbol="⛏"),
    "fishing_line": dict(symbol="🎣"),
    "repair_mallet": dict(symbol="🔨"),
    "oilcloth_hat": dict(symbol="👒", tint=p.OILCLOTH),
    "oilcloth_coat": dict(symbol="🧥", tint=p.OILCLOTH),
    "oilcloth_boots": dict(symbol="🥾", tint=p.OILCLOTH),
    "ropeknot_ring": dict(symbol="💍", tint=p.ROPE),
    "neap_ring": dict(symbol="💍", badge="🌙"),
    "surge_tidebead": dict(symbol="💎", tint=p.CORAL),
    "glint_tidebead": dict(symbol="💎", tint=p.OILCLOTH),
    "hull_tidebead": dict(symbol="💎", tint=p.SEA),
    "dulled_bead": dict(symbol="💎", tint=p.SLATE),
    "bonus": dict(symbol="✨"),
    "boring_scrimshaw_needle": dict(symbol="🪡", tint=p.SEA, badge="🔘"),
    "etching_scrimshaw_needle": dict(symbol="🪡", tint=p.MOSS, badge="✨"),
    "master_scrimshaw_needle": dict(symbol="🪡", tint=p.BRASS, badge="⭐"),
    "scouring_scrimshaw_needle": dict(symbol="🪡", tint=p.CORAL, badge="🔄"),
    "fine_scrimshaw_needle": dict(symbol="🪡", tint=p.VIOLET, badge="🎲"),
    "caulkers_pitch": dict(symbol="🍯", tint=p.SLATE),
    "kelp_broth": dict(symbol="🍲", badge="🌿"),
    "rain_flask": dict(symbol="🧪", tint=p.SEA),
    "sun_elixir": dict(symbol="🏺", tint=p.CORAL, badge="☀"),
    "moon_elixir": dict(symbol="🏺", tint=p.SEA, badge="🌙"),
    "tailwind_tea": dict(symbol="🍵", badge="💨"),
    "grilled_fish": dict(symbol="🐟", tint=p.WOOD, badge="🔥"),
    "homing_cork": dict(symbol="🛟"),
    "knotlore_primer": dict(symbol="📘", badge="🪢"),
    "body_salts": dict(symbol="🧂", badge="💪"),
    "mind_salts": dict(symbol="🧂", badge="🧠"),
    "chum_bucket": dict(symbol="🪣", badge="🐟"),
    "soggy_chart": dict(symbol="🗺"),
    "flotsam_crate": dict(symbol="📦"),
    "bilge_iron": dict(symbol="🪨", tint=p.CORAL),
    "driftwood": dict(symbol="🪵"),
    "raw_fish": dict(symbol="🐟"),
    "barnacled_key": dict(symbol="🗝"),
    "moon_wax": dict(symbol="🕯", badge="🌙"),
    "sluice_tally": dict(symbol="🎫", tint=p.BRASS),
    "stiltcrab": dict(symbol="🦀", tint=p.VIOLET),
    "deck": dict(symbol="🟫", badge="🔨"),
    "plank_wall": dict(symbol="🧱", tint=p.WOOD),
    "cabin_door": dict(symbol="🚪"),
    "sea_locker": dict(symbol="🧰", tint=p.WOOD),
    "driftfire": dict(symbol="🔥", badge="🪵"),
    "riggers_bench": dict(symbol="🛠"),
    "wrack_bush": dict(symbol="🌿"),
    "captains_chest": dict(symbol="🧰", tint=p.BRASS, badge="🗝"),
    "wrackpenny": dict(symbol="🪙", tint=p.MOSS),
    "lucky_net": dict(symbol="🥅", badge="🍀"),
    "morning_haul": dict(symbol="🎁", badge="☀"),
}

CREATURES = {
    "dab_waddler": dict(symbol="🐠", tint=p.SILT),
    "cockle_hopper": dict(symbol="🦪"),
    "wrack_snipper": dict(symbol="🦀"),
    "brine_gargler": dict(symbol="🐡", tint=p.MOSS),
    "silt_nipper": dict(symbol="🦐", tint=p.SILT),
    "thirsting_dravok_stone": dict(symbol="🗿", tint=p.VIOLET),
    "dame_limpet": dict(symbol="🐚", badge="👑"),
    "sluice_clanker": dict(symbol="🤖", tint=p.IRON),
    "the_ninth_gatewright": dict(symbol="🤖", tint=p.BRASS, badge="👑"),
    "weir_pikehand": dict(symbol="💂"),
    "weir_windlass": dict(symbol="⚙"),
    "bilgeling": dict(symbol="👿"),
    "dock_otter": dict(symbol="🦦"),
}

# Each backing colour with the symbols that stand on it.
PLATES = [
    (p.CRIMSON, dict(warrior="⚔", keelsplitter="💥", capstan_turn="🌀", tarred_hide="🛡", heft="💪",
                     portrait_crab="🦀", emblem_trident="🔱")),
    (p.PLUM, dict(sura="🕯", lampblack_edge="🗡", wickburst="🔥", call_bilgeling="👿", lampfire="🔥",
                  portrait_octopus="🐙", ninefold_sluice="⚙")),
    (p.KELP, dict(ninja="🥷", urchin_prick="🦔", skipstone="💨", gullfall="🕊", knack="🎯", poisoned="☠",
                  wrackweed_shoals="🌿")),
    (p.TEAL, dict(shaman="🐚", sweetwater="💧", slack_tide="🌊", haul_ashore="🛟", brine="💧", netmenders="🪢",
                  emblem_shell="🐚")),
    (p.NAVY, dict(all_oars="🚣", more_hammocks="🛏", guild_anvil="⚒", lorecraft="📖", far_pilots="🧭",
                  portrait_whale="🐳", emblem_anchor="⚓", cormorant_weir="🏰")),
    (p.WOOD, dict(deck_legs="🥾", knotlore="🪢", ballast="⚓", physical="👊", dazed="💫", saltrakers="🧂", quest="📜")),
    (p.SEA, dict(portrait_gull="🕊", emblem_sail="⛵", drykeel="⛵", spring_tide_saturday="🌕")),
]

FRAMES = {"rope_frame": p.ROPE, "brass_frame": p.BRASS, "coral_frame": p.CORAL}


def frame(color, size=96):
    """An open rim to lay over a portrait."""
    image = Image.new("RGBA", (2 * size, 2 * size))
    box = (0, 0, 2 * size - 1, 2 * size - 1)
    for shade, width in ((p.darker(color, 0.6), 16), (color, 12), (p.lighter(color, 0.4), 4)):
        ImageDraw.Draw(image).rounded_rectangle(box, 30, outline=rgba(shade), width=width)
    return Picture(image.resize((size, size), Image.LANCZOS))


def build():
    for name, design in (ITEMS | CREATURES).items():
        yield f"pictures/icons/{name}.png", icon(**design)
    for backing, symbols in PLATES:
        for name, symbol in symbols.items():
            yield f"pictures/icons/{name}.png", icon(symbol, backing)
    for name, color in FRAMES.items():
        yield f"pictures/icons/{name}.png", frame(color)
