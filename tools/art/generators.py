"""The list of sprite-family generators run by the art build; each is gen(src, out) -> number of files written."""
import gen_gear

ALL = [gen_gear.generate]
