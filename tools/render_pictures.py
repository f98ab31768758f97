#!/usr/bin/env python3
"""Renders every SVG picture under assets/ to the 32 x 32 icon the game embeds.

The result sits beside its source (assets/animali/04.svg -> assets/animali/04.png):
32 x 32 pixels, at most 16 colours, and a 1-bit mask (each pixel fully opaque or
fully transparent). Needs rsvg-convert (librsvg2-bin) and Pillow (python3-pil).

    tools/render_pictures.py                 # every picture
    tools/render_pictures.py assets/cibo     # one folder, or single files
"""
import os
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
SIZE = 32
MAX_COLOURS = 16


def render(svg: Path, size: int = SIZE) -> Image.Image:
    with tempfile.NamedTemporaryFile(suffix=".png") as tmp:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", tmp.name, str(svg)],
                       check=True)
        return Image.open(tmp.name).convert("RGBA")


def to_icon(img: Image.Image) -> Image.Image:
    """Thresholds the alpha and quantises the opaque pixels to at most 16 colours."""
    alpha = img.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    rgb = img.convert("RGB")
    # Blend half-covered edge pixels with nothing: keep their own colour.
    colours = {rgb.getpixel((x, y)) for y in range(img.height) for x in range(img.width)
               if alpha.getpixel((x, y))}
    if len(colours) > MAX_COLOURS:
        # Quantise only the opaque pixels, so transparent areas spend no palette entries.
        opaque = [rgb.getpixel((x, y)) for y in range(img.height) for x in range(img.width)
                  if alpha.getpixel((x, y))]
        strip = Image.new("RGB", (len(opaque), 1))
        strip.putdata(opaque)
        pal = strip.quantize(colors=MAX_COLOURS, method=Image.Quantize.MEDIANCUT,
                             dither=Image.Dither.NONE)
        mapped = pal.convert("RGB").getdata()
        it = iter(mapped)
        out_rgb = rgb.copy()
        for y in range(img.height):
            for x in range(img.width):
                if alpha.getpixel((x, y)):
                    out_rgb.putpixel((x, y), next(it))
        rgb = out_rgb
    out = rgb.convert("RGBA")
    out.putalpha(alpha)
    # Fully transparent pixels carry no colour.
    px = out.load()
    for y in range(out.height):
        for x in range(out.width):
            if px[x, y][3] == 0:
                px[x, y] = (0, 0, 0, 0)
    return out


def main(args: list[str]) -> int:
    targets = [Path(a) for a in args] or [ROOT / "assets"]
    svgs: list[Path] = []
    for t in targets:
        svgs += sorted(t.rglob("*.svg")) if t.is_dir() else [t]
    for svg in svgs:
        icon = to_icon(render(svg))
        icon.save(svg.with_suffix(".png"), optimize=True)
        print(f"{os.path.relpath(svg)} -> 32x32")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
