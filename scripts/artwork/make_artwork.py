#!/usr/bin/env python3
"""Writes the SVG artwork of the main window into src/artwork.

One palette and one outline width for every image. Shapes sit on whole pixels; the
outline of a filled shape is drawn by painting the shape with a 2 px stroke in the edge
colour first and the plain fill on top, which leaves a crisp 1 px outline around the
union of the shapes (clouds, persons).

Run from anywhere:  python3 scripts/artwork/make_artwork.py
"""
import colorsys
import math
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "src", "artwork")

# Palette
INK = "#3b4656"
SUN, SUN_EDGE = "#ffc531", "#e8910c"
CLOUD, CLOUD_EDGE = "#ffffff", "#7d8fa3"
CLOUD_DARK, CLOUD_DARK_EDGE = "#c5d0dc", "#5f7186"
RAIN = "#2f7bea"
RED, RED_EDGE = "#e5484d", "#b0262f"
GREEN, GREEN_EDGE = "#2fae63", "#1b7a43"
BLUE, BLUE_EDGE = "#3a7bf0", "#1d52bd"
PINK, PINK_EDGE = "#e2508f", "#a82a63"
SKIN, SKIN_EDGE = "#f6c79c", "#b97a4a"
HAIR = "#6d4a2f"
PAPER = "#ffffff"
METAL, METAL_EDGE = "#dfe5ec", "#6b7a8d"
WOOD, WOOD_EDGE = "#c98a4b", "#85531f"
VIOLET = "#7c6cf2"
GREY_TEXT = "#808080"


def f(v):
    """Compact number formatting."""
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def svg(w, h, body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n<!-- {comment} -->\n{body}</svg>\n')


def outlined(shapes, fill, edge, width=2):
    """shapes: SVG elements without paint; outlined union, 1 px outside the geometry."""
    inner = "".join(shapes)
    return (f'<g fill="{edge}" stroke="{edge}" stroke-width="{width}" stroke-linejoin="round">{inner}</g>'
            f'<g fill="{fill}">{inner}</g>\n')


def circle(cx, cy, r):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"/>'


def rect(x, y, w, h, rx=0):
    extra = f' rx="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{extra}/>'


def poly(points):
    return f'<polygon points="{pts(points)}"/>'


def path(d):
    return f'<path d="{d}"/>'


def stroke(d, color, width, cap="round", join="round", fill="none"):
    return (f'<path d="{d}" fill="{fill}" stroke="{color}" stroke-width="{f(width)}" '
            f'stroke-linecap="{cap}" stroke-linejoin="{join}"/>\n')


def paint(el, fill):
    return el.replace("/>", f' fill="{fill}"/>', 1) + "\n"


# ---------------------------------------------------------------- shared motifs

def sun(cx, cy, r, ray_in, ray_out, ray_w, which=range(8)):
    out = ""
    for i in which:
        a = math.radians(i * 45 - 90)
        x1, y1 = cx + ray_in * math.cos(a), cy + ray_in * math.sin(a)
        x2, y2 = cx + ray_out * math.cos(a), cy + ray_out * math.sin(a)
        cap = "butt" if i % 2 == 0 else "round"
        out += stroke(f"M{f(x1)} {f(y1)}L{f(x2)} {f(y2)}", SUN_EDGE, ray_w, cap=cap)
    out += outlined([circle(cx, cy, r)], SUN, SUN_EDGE)
    return out


def cloud_shapes(x, y, w, h, bumps):
    """A flat-bottomed cloud: base rounded rect plus circular bumps (cx, cy, r)."""
    return [rect(x, y, w, h, h / 2)] + [circle(*b) for b in bumps]


def person(cx, top, shirt, shirt_edge, scale=1.0, hair=True):
    """Head and shoulders; the head circle's top at `top`, width about 12*scale."""
    s = scale
    hr = 2.6 * s
    hy = top + hr
    sh_top = hy + hr + 1.6 * s
    half = 6 * s
    body = path(f"M{f(cx - half)} {f(top + 20 * s)}V{f(sh_top + 3 * s)}"
                f"Q{f(cx - half)} {f(sh_top)} {f(cx - half + 3 * s)} {f(sh_top)}"
                f"H{f(cx + half - 3 * s)}Q{f(cx + half)} {f(sh_top)} {f(cx + half)} {f(sh_top + 3 * s)}"
                f"V{f(top + 20 * s)}Z")
    out = outlined([body], shirt, shirt_edge)
    out += outlined([circle(cx, hy, hr)], SKIN, SKIN_EDGE)
    if hair:
        # a cap of hair over the top half of the head
        out += (f'<path d="M{f(cx - hr - 0.2)} {f(hy + 0.2)}A{f(hr + 0.2)} {f(hr + 0.2)} 0 0 1 '
                f'{f(cx + hr + 0.2)} {f(hy + 0.2)}Q{f(cx)} {f(hy - hr * 0.55)} {f(cx - hr - 0.2)} {f(hy + 0.2)}Z" '
                f'fill="{HAIR}"/>\n')
    return out


# ---------------------------------------------------------------- 16 x 16

def sw_sun():
    return sun(8, 8, 3, 5.2, 7.2, 1.8)


def sw_sun_cloud():
    out = sun(6, 6, 2.5, 4.3, 6, 1.6, which=[0, 5, 6, 7, 1])
    out += outlined(cloud_shapes(4, 10, 11, 4, [(7.5, 10, 2.5), (11, 9, 3)]), CLOUD, CLOUD_EDGE)
    return out


def sw_clouds():
    out = outlined(cloud_shapes(7, 5, 7, 3.5, [(9.5, 5, 2), (11.6, 4, 2.3)]),
                   CLOUD_DARK, CLOUD_DARK_EDGE)
    out += outlined(cloud_shapes(1, 10, 12, 4, [(4.5, 10, 2.5), (8.5, 8.5, 3.5)]), CLOUD, CLOUD_EDGE)
    return out


def sw_rain():
    out = outlined(cloud_shapes(1, 6, 14, 4, [(5, 6, 3), (9.5, 4.5, 3.5)]), CLOUD_DARK, CLOUD_DARK_EDGE)
    for x in (4.5, 8.5, 12.5):
        out += stroke(f"M{f(x)} 12.2L{f(x - 1.2)} 15", RAIN, 1.6)
    return out


def sw_heart():
    # two lobes and a point, outlined as one shape
    shapes = [circle(5.2, 6, 3.2), circle(10.8, 6, 3.2),
              poly([(2.25, 7.4), (8, 13.6), (13.75, 7.4), (8, 5.5)])]
    out = outlined(shapes, RED, RED_EDGE)
    out += paint(f'<ellipse cx="4.8" cy="5.3" rx="1.1" ry="0.9"/>', "#ff9ea2")
    return out


def star_points(cx, cy, ro, ri, n=5):
    p = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(-90 + i * 180 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def sw_star():
    return outlined([poly(star_points(8, 8.6, 6.6, 2.9))], SUN, SUN_EDGE)


def male(cx, cy, r, tip, w, color):
    a = math.radians(-45)
    sx, sy = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = tip
    head = 3.4 * w / 1.6 if w < 2 else 4.2
    out = f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="none" stroke="{color}" stroke-width="{f(w)}"/>\n'
    out += stroke(f"M{f(sx)} {f(sy)}L{f(tx - 0.5)} {f(ty + 0.5)}", color, w, cap="butt")
    out += stroke(f"M{f(tx - head)} {f(ty)}H{f(tx)}V{f(ty + head)}", color, w, cap="butt", join="miter")
    return out


def female(cx, cy, r, bottom, bar_y, bar_half, w, color):
    out = f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="none" stroke="{color}" stroke-width="{f(w)}"/>\n'
    out += stroke(f"M{f(cx)} {f(cy + r)}V{f(bottom)}", color, w, cap="butt")
    out += stroke(f"M{f(cx - bar_half)} {f(bar_y)}H{f(cx + bar_half)}", color, w, cap="butt")
    return out


def sw_male_female():
    out = female(5, 5.5, 3.2, 16, 12.5, 2.5, 1.5, PINK)
    out += male(9.5, 10.5, 3.2, (15, 5), 1.5, BLUE)
    return out


def sw_male():
    return male(6.5, 9.5, 4, (14, 2), 2, BLUE)


def sw_female():
    return female(8, 6, 4, 16, 13, 3, 2, PINK)


def block_arrow(up, fill, edge):
    if up:
        shapes = [rect(6, 8, 4, 6.5), poly([(2.5, 8.5), (8, 2.5), (13.5, 8.5)])]
    else:
        shapes = [rect(6, 1.5, 4, 6.5), poly([(2.5, 7.5), (8, 13.5), (13.5, 7.5)])]
    return outlined(shapes, fill, edge)


def sw_arrow_down():
    return block_arrow(False, RED, RED_EDGE)


def sw_arrow_up():
    return block_arrow(True, GREEN, GREEN_EDGE)


def sw_group():
    out = person(10.6, 1, GREEN, GREEN_EDGE, 0.8)
    out += person(6, 3.6, BLUE, BLUE_EDGE, 0.9)
    return out


def sw_person_blue():
    return person(8, 1.5, BLUE, BLUE_EDGE, 1.0)


def sw_person_green():
    return person(8, 1.5, GREEN, GREEN_EDGE, 1.0)


# ---------------------------------------------------------------- 20 x 20 page tabs

def tab_sun():
    return sun(10, 10, 4, 6.4, 9, 2)


def crescent(cx, cy, r, ox, oy, r2):
    """Outline of disc (cx,cy,r) minus disc (ox,oy,r2) as a path."""
    d = math.hypot(ox - cx, oy - cy)
    a = (r * r - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(r * r - a * a)
    ux, uy = (ox - cx) / d, (oy - cy) / d
    px, py = cx + a * ux, cy + a * uy
    p1 = (px + h * uy, py - h * ux)
    p2 = (px - h * uy, py + h * ux)
    return (f"M{f(p1[0])} {f(p1[1])}A{f(r)} {f(r)} 0 1 0 {f(p2[0])} {f(p2[1])}"
            f"A{f(r2)} {f(r2)} 0 0 1 {f(p1[0])} {f(p1[1])}Z")


def tab_moon():
    out = outlined([path(crescent(9, 10.5, 7, 13, 7.5, 5.6))], "#ffe27a", "#c79a12")
    out += outlined([poly(star_points(16, 4.5, 2.4, 0.9, 4))], "#ffe27a", "#c79a12", 1.4)
    return out


def yinyang(cx, cy, R, dark, light, edge):
    h = R / 2
    out = f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(R + 0.5)}" fill="{edge}"/>\n'
    out += f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(R - 0.5)}" fill="{light}"/>\n'
    Rd = R - 0.5
    out += (f'<path d="M{f(cx)} {f(cy - Rd)}A{f(Rd)} {f(Rd)} 0 0 1 {f(cx)} {f(cy + Rd)}'
            f'A{f(Rd / 2)} {f(Rd / 2)} 0 0 1 {f(cx)} {f(cy)}A{f(Rd / 2)} {f(Rd / 2)} 0 0 0 {f(cx)} {f(cy - Rd)}Z" '
            f'fill="{dark}"/>\n')
    out += f'<circle cx="{f(cx)}" cy="{f(cy - Rd / 2)}" r="{f(R / 7)}" fill="{dark}"/>\n'
    out += f'<circle cx="{f(cx)}" cy="{f(cy + Rd / 2)}" r="{f(R / 7)}" fill="{light}"/>\n'
    return out


def tab_yinyang():
    return yinyang(10, 10, 8.5, INK, PAPER, INK)


# ---------------------------------------------------------------- 32 x 32 toolbar

def tb_print():
    out = outlined([rect(9, 3, 14, 10, 1)], PAPER, INK, 2)
    out += outlined([rect(3, 11, 26, 13, 3)], METAL, INK)
    out += paint(rect(3, 11, 26, 3, 1.5), "#f4f7fa")
    out += paint(rect(6, 18, 20, 2), INK)  # paper slot
    out += paint(circle(25, 15, 1.3), GREEN)
    out += outlined([rect(9, 19, 14, 10)], PAPER, INK)
    for i, c in enumerate((RED, GREEN, BLUE)):
        out += paint(rect(11, 22 + 2 * i, 10 - 3 * (i == 2), 1), c)
    return out


def tb_save():
    out = outlined([path("M4 6Q4 4 6 4H23L28 9V26Q28 28 26 28H6Q4 28 4 26Z")], BLUE, BLUE_EDGE)
    out += outlined([rect(10, 5, 11, 7)], METAL, METAL_EDGE, 1.4)
    out += paint(rect(17, 6, 2.5, 4.5), INK)
    out += outlined([rect(8, 16, 16, 11, 1)], PAPER, BLUE_EDGE, 1.4)
    # a little wave chart on the label
    for color, ph in ((RED, 0), (GREEN, 1.7)):
        d = "M" + "L".join(f"{f(10 + t * 0.5)} {f(21.5 - 2.6 * math.sin(t * 0.25 + ph))}" for t in range(0, 25))
        out += stroke(d, color, 1.5)
    return out


def tb_dayinfo():
    out = outlined([rect(5, 6, 22, 22, 2)], PAPER, INK)
    out += paint(path("M5 8Q5 6 7 6H25Q27 6 27 8V12H5Z"), RED)
    for x in (10, 22):
        out += outlined([rect(x - 1, 3, 2, 6, 1)], METAL, INK, 1.5)
    # info badge
    out += outlined([circle(16, 20, 6)], BLUE, BLUE_EDGE)
    out += paint(circle(16, 16.8, 1.25), PAPER)
    out += paint(rect(15, 18.8, 2, 5.2, 0.6), PAPER)
    return out


def tb_forecast():
    out = ('<defs><radialGradient id="ball" cx="0.38" cy="0.32" r="0.75">'
           f'<stop offset="0" stop-color="#dfe6ff"/><stop offset="0.45" stop-color="#98a9ff"/>'
           f'<stop offset="1" stop-color="{VIOLET}"/></radialGradient></defs>\n')
    out += outlined([path("M8 29L10.5 22.5H21.5L24 29Z")], WOOD, WOOD_EDGE)
    out += outlined([circle(16, 13.5, 10)], "url(#ball)", "#4b3fb8")
    out += f'<ellipse cx="12.5" cy="9.5" rx="3" ry="2" fill="#ffffff" opacity="0.75" transform="rotate(-30 12.5 9.5)"/>\n'
    out += outlined([poly(star_points(19.5, 15.5, 3.6, 1.3, 4))], "#fff6c8", "#fff6c8", 0.6)
    out += paint(rect(8, 26, 16, 1.2), WOOD_EDGE)
    return out


def gear(cx, cy, ro, ri, teeth, tw_out, tw_in):
    p = []
    for i in range(teeth):
        base = 2 * math.pi * i / teeth
        for ang, r in ((-tw_in, ri), (-tw_out, ro), (tw_out, ro), (tw_in, ri)):
            a = base + ang
            p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def tb_options():
    out = outlined([poly(gear(16, 16, 13, 10, 8, 0.17, 0.28))], "#8ea0b7", INK)
    out += paint(circle(16, 16, 7.2), "#b4c2d3")
    out += outlined([circle(16, 16, 3.5)], PAPER, INK)
    return out


def tb_help():
    out = outlined([circle(16, 16, 13)], BLUE, BLUE_EDGE)
    out += '<circle cx="16" cy="16" r="11.5" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="1"/>\n'
    out += stroke("M11.5 12.5Q11.5 7.8 16 7.8Q20.5 7.8 20.5 12Q20.5 14.5 18 15.8Q16 16.8 16 19V20", PAPER, 3.2)
    out += paint(circle(16, 24.5, 2), PAPER)
    return out


def tb_names():
    out = outlined([rect(6, 3, 21, 26, 2)], GREEN, GREEN_EDGE)
    out += paint(rect(6, 3, 4, 26, 2), GREEN_EDGE)  # spine
    for i, c in enumerate((RED, SUN, BLUE)):
        out += outlined([rect(27, 6 + 6 * i, 2.5, 4.5, 1)], c, INK, 1.2)
    out += outlined([rect(12, 7, 12, 17, 1.5)], PAPER, GREEN_EDGE, 1.4)
    out += person(18, 9.5, BLUE, BLUE_EDGE, 0.6, hair=False)
    for y in (21.5,):
        out += paint(rect(13.5, y, 9, 1.2), METAL_EDGE)
    # rings on the spine
    for y in (8, 16, 24):
        out += stroke(f"M5 {y}H11", INK, 2, cap="round")
    return out


def tb_close():
    # door frame with the dark room behind, the door swung open towards us
    out = outlined([rect(5, 3, 15, 26)], "#4a5566", INK)
    out += outlined([poly([(5, 3), (14, 6), (14, 30), (5, 29)])], WOOD, WOOD_EDGE)
    out += paint(circle(11.8, 17.5, 1.1), SUN)
    out += outlined([poly([(17, 14), (23, 14), (23, 9.5), (30, 16.5), (23, 23.5), (23, 19), (17, 19)])],
                    RED, RED_EDGE)
    return out


# ---------------------------------------------------------------- image lists

LETTERS = {
    # path in a box of height 10 (y 3..13), stroke 2; value: (width, path builder)
    "H": (7, lambda a: f"M{a + 1} 3V13M{a + 6} 3V13M{a + 1} 8H{a + 6}"),
    "I": (2, lambda a: f"M{a + 1} 3V13"),
    "G": (7, lambda a: f"M{a + 6} 5.5V4H{a + 3.5}Q{a + 1} 4 {a + 1} 6.5V9.5Q{a + 1} 12 {a + 3.5} 12"
                       f"H{a + 6}V8H{a + 4}"),
    "L": (6, lambda a: f"M{a + 1} 3V12H{a + 6}"),
    "O": (8, lambda a: f"M{a + 3.5} 4H{a + 4.5}Q{a + 7} 4 {a + 7} 6.5V9.5Q{a + 7} 12 {a + 4.5} 12H{a + 3.5}"
                       f"Q{a + 1} 12 {a + 1} 9.5V6.5Q{a + 1} 4 {a + 3.5} 4Z"),
    "W": (10, lambda a: f"M{a + 1} 3L{a + 3} 12.6L{a + 5} 6L{a + 7} 12.6L{a + 9} 3"),
}


def vertical_word(word):
    gap = 2
    total = sum(LETTERS[c][0] for c in word) + gap * (len(word) - 1)
    a = (80 - total) // 2
    d = ""
    for c in word:
        w, build = LETTERS[c]
        d += build(a)
        a += w + gap
    # laid out along x in an 80 x 17 box, turned to read bottom-to-top
    return (f'<g transform="translate(0 80) rotate(-90)">\n'
            + stroke(d, GREY_TEXT, 2, cap="butt", join="miter").replace('/>', ' stroke-miterlimit="3"/>')
            + "</g>\n")


def diamonds(n):
    centres = {1: [8], 2: [5.25, 10.75], 3: [2.75, 8, 13.25]}[n]
    out = ""
    for cx in centres:
        out += paint(poly([(cx, 0), (cx + 2.5, 3), (cx, 6), (cx - 2.5, 3)]), BLUE_EDGE)
        out += paint(poly([(cx, 1.2), (cx + 1.4, 3), (cx, 4.8), (cx - 1.4, 3)]), "#4f8cff")
    return out


# ---------------------------------------------------------------- application icon

def waves(x0, x1, mid, amp, specs, width):
    out = ""
    for color, cycles, phase in specs:
        n = 64
        d = ""
        for i in range(n + 1):
            t = i / n
            x = x0 + (x1 - x0) * t
            y = mid - amp * math.sin(2 * math.pi * cycles * t + phase)
            d += ("M" if i == 0 else "L") + f"{f(x)} {f(y)}"
        out += stroke(d, color, width)
    return out


def app_icon():
    out = ('<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#2d3e5c"/><stop offset="1" stop-color="#172033"/>'
           '</linearGradient></defs>\n')
    out += '<rect x="1" y="1" width="46" height="46" rx="10" fill="url(#bg)"/>\n'
    out += '<rect x="1.5" y="1.5" width="45" height="45" rx="9.5" fill="none" stroke="#ffffff" stroke-opacity="0.12"/>\n'
    out += '<path d="M6 24H42" stroke="#ffffff" stroke-opacity="0.25" stroke-width="1"/>\n'
    out += waves(7, 41, 24, 11, [("#4f9dff", 1.2, 4.2), ("#3ddc84", 1.0, 2.1), ("#ff5a5f", 0.8, 0.0)], 3.4)
    return out


def app_icon_16():
    # three stacked waves: crossings turn to mush at this size
    out = '<rect x="0" y="0" width="16" height="16" rx="3.5" fill="#1f2b41"/>\n'
    for y, color in ((4.5, "#ff5a5f"), (8, "#3ddc84"), (11.5, "#4f9dff")):
        out += waves(2.5, 13.5, y, 1.4, [(color, 1.0, 0.0)], 1.6)
    return out


# ---------------------------------------------------------------- day info window

def step_arrow(forward):
    """Previous / next day: a triangle pointing left or right, with a short bar behind it."""
    if forward:
        shapes = [rect(2.5, 6, 5, 4), poly([(7, 2.5), (13.5, 8), (7, 13.5)])]
    else:
        shapes = [rect(8.5, 6, 5, 4), poly([(9, 2.5), (2.5, 8), (9, 13.5)])]
    return outlined(shapes, BLUE, BLUE_EDGE)


def hills(w, base, amp, waves_, phase, fill):
    n = 48
    d = f"M0 {f(base)}"
    for i in range(n + 1):
        x = w * i / n
        y = base - amp * math.sin(2 * math.pi * waves_ * i / n + phase)
        d += f"L{f(x)} {f(y)}"
    d += f"L{f(w)} 309L0 309Z"
    return f'<path d="{d}" fill="{fill}"/>\n'


def landscape():
    """A pale morning landscape, 594 x 309: the left half lies behind the day table's text, so
    every tone stays light and low in contrast; the right half is shown as a picture."""
    w = 594
    out = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#e6f0fa"/><stop offset="0.55" stop-color="#f6f9fd"/>'
           '<stop offset="1" stop-color="#fdfbf3"/></linearGradient>'
           '<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">'
           '<stop offset="0" stop-color="#fff4c9"/><stop offset="0.45" stop-color="#fff8df"/>'
           '<stop offset="1" stop-color="#fff8df" stop-opacity="0"/></radialGradient>'
           '<linearGradient id="lake" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#dcebf5"/><stop offset="1" stop-color="#eef5fa"/>'
           '</linearGradient></defs>\n')
    out += f'<rect x="0" y="0" width="{w}" height="309" fill="url(#sky)"/>\n'
    out += '<circle cx="452" cy="92" r="70" fill="url(#glow)"/>\n'
    out += '<circle cx="452" cy="92" r="17" fill="#ffeeb0"/>\n'
    # a few thin clouds
    for cx, cy, s in ((120, 52, 1.0), (330, 34, 0.8), (540, 60, 0.7)):
        out += (f'<g fill="#ffffff" opacity="0.8">'
                f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(46 * s)}" ry="{f(8 * s)}"/>'
                f'<ellipse cx="{f(cx - 12 * s)}" cy="{f(cy - 6 * s)}" rx="{f(20 * s)}" ry="{f(9 * s)}"/>'
                f'<ellipse cx="{f(cx + 14 * s)}" cy="{f(cy - 4 * s)}" rx="{f(16 * s)}" ry="{f(7 * s)}"/></g>\n')
    # far mountains, then rolling hills coming closer and a little greener
    out += hills(w, 150, 26, 1.6, 0.6, "#e3e9f2")
    out += hills(w, 178, 18, 2.3, 2.1, "#e4eedf")
    out += f'<rect x="300" y="196" width="{w - 300}" height="40" fill="url(#lake)"/>\n'
    out += '<path d="M300 196Q280 210 296 236H594V196Z" fill="url(#lake)"/>\n'
    for x, y, l in ((360, 208, 60), (430, 218, 80), (505, 206, 50), (390, 228, 40)):
        out += f'<path d="M{x} {y}H{x + l}" stroke="#ffffff" stroke-width="1.2" opacity="0.8"/>\n'
    out += hills(w, 236, 12, 1.2, 4.0, "#dcead4")
    out += hills(w, 262, 14, 0.9, 1.0, "#d5e6cc")
    # a few trees on the near hill
    for x, y, r in ((70, 238, 9), (86, 242, 7), (250, 252, 8), (528, 240, 10), (546, 246, 7)):
        out += f'<rect x="{f(x - 1)}" y="{f(y)}" width="2" height="{f(r * 1.2)}" fill="#cbbfa9"/>\n'
        out += f'<circle cx="{f(x)}" cy="{f(y - r * 0.4)}" r="{f(r)}" fill="#c9dfbf"/>\n'
    # birds far away
    for x, y in ((400, 120), (418, 112), (432, 124)):
        out += stroke(f"M{x - 5} {y}Q{x - 2.5} {y - 3} {x} {y}Q{x + 2.5} {y - 3} {x + 5} {y}",
                      "#b7c3d0", 1)
    return out


# ---------------------------------------------------------------- hot set

def livelier(svg_text):
    """Brighter, more saturated colours for the hover state."""
    def bump(m):
        r, g, b = (int(m.group(0)[i:i + 2], 16) / 255 for i in (1, 3, 5))
        h, l, s = colorsys.rgb_to_hls(r, g, b)
        if s > 0.15:
            s = min(1.0, s * 1.3)
            l = min(0.92, l + 0.09)
        elif l > 0.5:
            l = min(1.0, l + 0.04)
        r, g, b = colorsys.hls_to_rgb(h, l, s)
        return "#%02x%02x%02x" % tuple(round(v * 255) for v in (r, g, b))
    return re.sub(r"#[0-9a-fA-F]{6}", bump, svg_text)


# ---------------------------------------------------------------- output

SMALL = [("sun", sw_sun, "sun"), ("sun_cloud", sw_sun_cloud, "sun behind a cloud"),
         ("clouds", sw_clouds, "clouds"), ("rain", sw_rain, "cloud with rain"),
         ("heart", sw_heart, "heart (first group)"), ("star", sw_star, "star (second group)"),
         ("male_female", sw_male_female, "male and female signs"), ("male", sw_male, "male sign"),
         ("female", sw_female, "female sign"), ("arrow_down", sw_arrow_down, "arrow down"),
         ("arrow_up", sw_arrow_up, "arrow up"), ("group", sw_group, "two persons"),
         ("person_blue", sw_person_blue, "person, blue shirt"),
         ("person_green", sw_person_green, "person, green shirt")]

# ---------------------------------------------------------------- 16 x 16 link icons (About box)

def link_mail():
    out = outlined([rect(1.5, 3.5, 13, 9, 1)], PAPER, BLUE_EDGE, 1.6)
    out += stroke("M2.5 4.8L8 9.2L13.5 4.8", BLUE_EDGE, 1.2)
    out += stroke("M2.5 11.4L6.2 7.8M13.5 11.4L9.8 7.8", BLUE_EDGE, 0.9)
    return out


def link_web():
    out = outlined([circle(8, 8, 6.5)], "#8ec5ff", BLUE_EDGE, 1.6)
    # continents in green, then the meridians and parallels over them
    out += paint(path("M4 4.6Q6 3.6 7.4 4.8Q7 6.6 5.4 7Q5.6 9 4.2 9.6Q2.8 8 3 6Z"), GREEN)
    out += paint(path("M9.4 8.2Q11.6 7.6 12.8 9Q12.4 11.6 10.2 12.8Q9.2 11 9.4 8.2Z"), GREEN)
    grid = "M8 1.5V14.5M1.5 8H14.5M2.6 4.8H13.4M2.6 11.2H13.4"
    out += stroke(grid, BLUE_EDGE, 0.7)
    out += stroke("M8 1.5Q3.6 8 8 14.5Q12.4 8 8 1.5", BLUE_EDGE, 0.7)
    return out


LINKS = [("mail", link_mail, "e-mail link"), ("web", link_web, "web link")]

TABS = [("sun", tab_sun, "primary rhythms"), ("moon", tab_moon, "secondary rhythms"),
        ("yinyang", tab_yinyang, "I-Ching")]

TOOLBAR = [("print", tb_print), ("save", tb_save), ("dayinfo", tb_dayinfo), ("forecast", tb_forecast),
           ("options", tb_options), ("help", tb_help), ("names", tb_names), ("close", tb_close)]


def write(name, text):
    with open(os.path.join(OUT, name), "w") as fh:
        fh.write(text)
    return name


def main():
    files = []
    for i, (name, fn, what) in enumerate(SMALL):
        files.append(write(f"smallweather_{i:02d}_{name}.svg", svg(16, 16, fn(), f"Cyclora: {what}, 16 px")))
    for i, (name, fn, what) in enumerate(TABS):
        files.append(write(f"pagetab_{i}_{name}.svg", svg(20, 20, fn(), f"Cyclora: page tab, {what}")))
    for i, (name, fn) in enumerate(TOOLBAR):
        text = svg(32, 32, fn(), f"Cyclora toolbar: {name}")
        files.append(write(f"toolbar_{i}_{name}.svg", text))
        files.append(write(f"toolbar_hot_{i}_{name}.svg",
                           livelier(text).replace(f"toolbar: {name}", f"toolbar: {name}, hot")))
    for i, (name, fn, what) in enumerate(LINKS):
        files.append(write(f"link_{i}_{name}.svg", svg(16, 16, fn(), f"Cyclora: {what}, 16 px")))
    files.append(write("highlow_high.svg", svg(17, 80, vertical_word("HIGH"), "Cyclora: HIGH")))
    files.append(write("highlow_low.svg", svg(17, 80, vertical_word("LOW"), "Cyclora: LOW")))
    for n in (1, 2, 3):
        files.append(write(f"diamonds_{n}.svg", svg(16, 6, diamonds(n), f"Cyclora: {n} diamond(s)")))
    files.append(write("step_previous.svg", svg(16, 16, step_arrow(False), "Cyclora: previous day")))
    files.append(write("step_next.svg", svg(16, 16, step_arrow(True), "Cyclora: next day")))
    files.append(write("landscape.svg", svg(594, 309, landscape(), "Cyclora: pale landscape behind the day info")))
    files.append(write("app_icon.svg", svg(48, 48, app_icon(), "Cyclora application icon")))
    files.append(write("app_icon_16.svg", svg(16, 16, app_icon_16(), "Cyclora application icon, 16 px")))

    qrc = '<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/artwork">\n'
    qrc += "".join(f'    <file alias="{n}">{n}</file>\n' for n in sorted(files))
    qrc += "  </qresource>\n</RCC>\n"
    write("artwork.qrc", qrc)


if __name__ == "__main__":
    main()
