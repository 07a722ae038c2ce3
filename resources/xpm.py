"""The icon's hand-drawn XPM sources, as make-icon and check-icon read them,
and the palettes their colours must come from."""

# The standard 16-colour VGA palette, in its usual order.
VGA = ["000000", "800000", "008000", "808000", "000080", "800080", "008080", "C0C0C0",
       "808080", "FF0000", "00FF00", "FFFF00", "0000FF", "FF00FF", "00FFFF", "FFFFFF"]
MONO = ["000000", "FFFFFF"]


class XpmError(Exception):
    pass


def read_xpm(path):
    """Returns rows of "RRGGBB" strings, None for transparent. Raises
    XpmError when the rows do not match the size the XPM gives."""
    strings = [line.split('"')[1] for line in open(path) if line.lstrip().startswith('"')]
    width, height, ncolours, cpp = map(int, strings[0].split()[:4])
    colours = {}
    for entry in strings[1:1 + ncolours]:
        value = entry[cpp:].split()[-1]
        colours[entry[:cpp]] = None if value.lower() == "none" else value.lstrip("#").upper()
    rows = strings[1 + ncolours:1 + ncolours + height]
    if len(rows) != height or any(len(row) != width * cpp for row in rows):
        raise XpmError(f"{path} is not {width}x{height}")
    return [[colours[row[x * cpp:(x + 1) * cpp]] for x in range(width)] for row in rows]
