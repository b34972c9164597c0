namespace velmora_game_layer {}
