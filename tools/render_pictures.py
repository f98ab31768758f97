#!/usr/bin/env python3
"""Renders every SVG picture under assets/ to the icons the game embeds.

The 32 x 32 icon sits beside its source (assets/animali/04.svg -> assets/animali/04.png):
32 x 32 pixels, at most 16 colours, and a 1-bit mask (each pixel fully opaque or
fully transparent). For screens of higher density the same drawing is rendered smooth,
as the text around it is, at each size in DENSITY_SIZES, into a folder named after the
size (assets/animali/48/04.png for a screen at 150 %). Needs rsvg-convert (librsvg2-bin)
and Pillow (python3-pil).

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
# 125 %, 150 %, 175 %, 200 %, 250 % and 300 % of 32 pixels.
DENSITY_SIZES = [40, 48, 56, 64, 80, 96]


def render(svg: Path, size: int = SIZE, smooth: bool = False) -> Image.Image:
    source = svg.read_text(encoding="utf-8")
    if smooth:
        # The pixel-snapped edges that make the 32 x 32 icon crisp would make a larger one
        # jagged: above 32 pixels the shapes are drawn with smooth edges.
        source = source.replace('shape-rendering="crispEdges"', "")
    with tempfile.NamedTemporaryFile(suffix=".svg", mode="w", encoding="utf-8") as src, \
            tempfile.NamedTemporaryFile(suffix=".png") as tmp:
        src.write(source)
        src.flush()
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", tmp.name,
                        src.name], check=True)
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
        for size in DENSITY_SIZES:
            folder = svg.parent / str(size)
            folder.mkdir(exist_ok=True)
            render(svg, size, smooth=True).save(folder / (svg.stem + ".png"), optimize=True)
        print(f"{os.path.relpath(svg)} -> 32x32, and {', '.join(map(str, DENSITY_SIZES))}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
