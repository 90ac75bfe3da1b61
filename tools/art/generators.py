"""The list of sprite-family generators run by the art build; each is gen(src, out) -> number of files written."""
ALL = []
