"""What the checks through the desktop's accessibility bus share: walking a window's tree."""


def descendants(node):
    """Every node below this one, depth first."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)
