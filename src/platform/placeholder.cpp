namespace plat {}
