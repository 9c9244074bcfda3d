"""A window's accessible objects as a screen reader walks them over AT-SPI."""


def walk(node):
    """Every descendant of node, depth first, in the order its parent gives them."""
    for child in node:
        if child is None:
            continue
        yield child
        yield from walk(child)
