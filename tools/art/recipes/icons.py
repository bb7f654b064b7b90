"""Icons of items and skills."""

from kit import palette as p
from kit.pictures import icon

ICONS = {
    "cutlass": dict(symbol="🗡", angle=180),
    "kelp_broth": dict(symbol="🍲", badge="🌿"),
    "rain_flask": dict(symbol="🧪", tint=p.SEA),
    "keelsplitter": dict(symbol="💥", backing=p.CRIMSON),
    "sweetwater": dict(symbol="💧", backing=p.TEAL, badge="✨"),
}


def build():
    for name, design in ICONS.items():
        yield f"pictures/icons/{name}.png", icon(**design)
