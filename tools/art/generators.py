"""The list of sprite-family generators run by the art build; each is gen(src, out) -> number of files written."""
import gen_album
import gen_ambience
import gen_aquarium
import gen_customers
import gen_festival
import gen_gear
import gen_map
import gen_missions
import gen_hub
import gen_scrape
import gen_seas
import gen_shop
import gen_skins
import gen_ui
import gen_world

ALL = [gen_gear.generate, gen_ui.generate, gen_world.generate, gen_ambience.generate, gen_scrape.generate,
       gen_customers.generate, gen_seas.generate, gen_album.generate, gen_shop.generate,
       gen_map.generate, gen_skins.generate,
       gen_missions.generate,
       gen_festival.generate, gen_aquarium.generate, gen_hub.generate]
