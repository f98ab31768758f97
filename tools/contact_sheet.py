#!/usr/bin/env python3
"""Draws a contact sheet of the game's pictures: each one enlarged x8 (no smoothing) on
the three colours a square can take, plus the real size on a 57 x 57 square.

    tools/contact_sheet.py                 # docs/contact-sheet-<folder>.png for every folder
    tools/contact_sheet.py assets/cibo     # one folder
"""
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
SQUARE_COLOURS = [(0xE0, 0xE0, 0xE0), (0xFF, 0x00, 0x00), (0x00, 0xC0, 0x00)]
ZOOM = 8
CELL = 32 * ZOOM + 16
LABEL_W = 150


def font(size: int):
    for name in ("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                 "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"):
        if Path(name).exists():
            return ImageFont.truetype(name, size)
    return ImageFont.load_default()


def sheet(folder: Path) -> Path:
    pictures = sorted(folder.glob("*.png"))
    rows = len(pictures)
    width = LABEL_W + CELL * len(SQUARE_COLOURS) + 3 * 57 + 40
    img = Image.new("RGB", (width, max(1, rows) * CELL), (255, 255, 255))
    draw = ImageDraw.Draw(img)
    f = font(22)
    for r, png in enumerate(pictures):
        pic = Image.open(png).convert("RGBA")
        top = r * CELL
        draw.text((8, top + CELL // 2 - 12), f"{folder.name}/{png.stem}", fill=(0, 0, 0), font=f)
        big = pic.resize((pic.width * ZOOM, pic.height * ZOOM), Image.Resampling.NEAREST)
        for c, colour in enumerate(SQUARE_COLOURS):
            left = LABEL_W + c * CELL
            draw.rectangle([left, top + 4, left + CELL - 9, top + CELL - 5], fill=colour)
            img.paste(big, (left + 4, top + 8), big)
            small_left = LABEL_W + CELL * len(SQUARE_COLOURS) + 10 + c * 60
            draw.rectangle([small_left, top + 40, small_left + 56, top + 96], fill=colour)
            img.paste(pic, (small_left + 12, top + 52), pic)
    out = ROOT / "docs" / f"contact-sheet-{folder.name}.png"
    out.parent.mkdir(exist_ok=True)
    img.save(out, optimize=True)
    return out


def main(args: list[str]) -> int:
    folders = [Path(a) for a in args] or sorted(p for p in (ROOT / "assets").iterdir() if p.is_dir())
    for folder in folders:
        print(sheet(folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
