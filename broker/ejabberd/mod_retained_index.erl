%% Lets every node of an ejabberd 23.01 cluster send a new subscriber the retained records that other nodes took in, and
%% brings the nodes back together after a network split.
%%
%% A node finds the retained records for a subscription in a table of topics of its own, which it fills from the
%% database when it starts and then only with what its own clients publish. So a player who connects to one node never
%% sees the avatars, parties and chat lines that were written through another since it started, although the database
%% holds them. Here each node tells every node, itself included, of each retained topic that it stores or removes, and
%% reads the database's topics again, forgetting its copies of the records, whenever it has lost a node, since what that
%% node took in meanwhile was told to nobody.
%%
%% Erlang does not reconnect nodes that lost each other, and once they do, mnesia keeps them apart: each side went on
%% alone, and neither takes the other's tables. So every few seconds a node calls each cluster member it has lost, and
%% when mnesia reports the two sides back in touch, the node whose name sorts later restarts ejabberd and mnesia. They
%% then start as on a node that was merely stopped: mnesia takes the tables of the node that went on, and the players
%% of the restarted one reconnect by themselves.
%% The records are in the database, which both sides kept writing, so nothing of the game's is lost.
%%
%% It also ends every record within the lifetime of its root, whatever lifetime its writer gave it: the game gives each
%% one, and a record that asks for longer is stored again with the root's.
%%
%% And it bounds what one writer leaves behind, with the plugin's bounds: the records under one user key, the user keys
%% with records from one address, and the records in all. ejabberd tells of a record only once it
%% is stored, so one past these bounds is taken away again at once; its writer is not told, and the clients that listen
%% already are still sent it, as they would a record that is not kept. The count is in the database that every node shares: the table mqtt_pub_writer, made here,
%% names who wrote each record from where. A record is counted once it is in, and taken away when it finds itself past
%% a bound, so writes on two nodes at once may both be taken away, but never both kept. A record that replaces a living
%% one takes nothing more and is always kept: the one that it replaced is gone already.
%%
%% e=/usr/lib/x86_64-linux-gnu/ejabberd-23.01-1; erlc -I $e/include -pa $e/ebin -o FOLDER mod_retained_index.erl
-module(mod_retained_index).
-behaviour(gen_mod).
-behaviour(gen_server).

-export([start/2, stop/1, reload/3, depends/2, mod_options/1, mod_doc/0]).
-export([published/3, learn/3]).
-export([init/1, handle_call/3, handle_cast/2, handle_info/2, terminate/2, code_change/3]).

-include("logger.hrl").
-include("mqtt.hrl").
-include("ejabberd_sql_pt.hrl").

%% How often a node looks for the members that it has lost.
-define(CHECK_MS, 5000).
%% The bounds are those of broker/RecordBounds.h, which Mosquitto's plugin is built from; a test holds these to them.
-define(RECORDS_PER_USER, 8).
-define(USERS_PER_ADDRESS, 64).
-define(MOST_RECORDS, 30000).
%% The longest that a record under each root is kept, in seconds; "*" for any other root.
-define(LIFETIMES, "chatdata=600 worlddata=600 partyrequest=600 partydata=3600 otherdata=3600 *=3600").
%% A flood is told of in the log once a minute at most, and what has expired is cleared as often.
-define(MINUTE, 60).

start(Host, Options) ->
    ejabberd_hooks:add(mqtt_publish, Host, ?MODULE, published, 50),
    gen_mod:start_child(?MODULE, Host, Options).

stop(Host) ->
    ejabberd_hooks:delete(mqtt_publish, Host, ?MODULE, published, 50),
    gen_mod:stop_child(?MODULE, Host).

reload(_Host, _NewOptions, _OldOptions) -> ok.

depends(_Host, _Options) -> [{mod_mqtt, hard}].

mod_options(_Host) -> [].

mod_doc() ->
    #{desc => <<"Tells every node of each retained topic, rejoins them after a split, ends each record "
                "within its root's lifetime, and bounds the records of each user key and address.">>}.

%% Runs on the node of the publishing client, once the record is stored. An empty payload removes it. The expiry is a
%% time in seconds, and lies far ahead for a record that asked for none.
published({_, Host, _} = Client, #publish{retain = true, topic = Topic, payload = Payload} = Record, Expiry) ->
    Now = erlang:system_time(second),
    Latest = Now + lifetime(Topic),
    Kept = case Payload of
               <<>> -> forget(Host, Topic), false;
               _ -> bounded(Client, Topic, min(Expiry, Latest), Now)
           end,
    % This node is told too, once the record is stored and counted. ejabberd adds the topic to the node's table before
    % the write goes to the database, and a newcomer who asks for the record while the write waits there, as it does
    % while the database restarts, is told that it has none, and takes the topic out of the table again.
    learn(Host, Topic, Kept),
    Others = [Node || Node <- ejabberd_cluster:get_nodes(), Node /= node()],
    [rpc:cast(Node, ?MODULE, learn, [Host, Topic, Kept]) || Node <- Others],
    case Kept andalso Expiry > Latest of
        true -> mod_mqtt:publish(Client, Record, Latest);
        false -> ok
    end,
    ok;
published(_Client, _Message, _Expiry) ->
    ok.

%% Whether the record, stored already, stays within the bounds; one past them is taken away again, from the database
%% and from this node's caches.
bounded({User, Host, _} = Client, Topic, Expiry, Now) ->
    Address = address(),
    Replaces =
        case ejabberd_sql:sql_query(
               Host, ?SQL("select @(expiry)d from mqtt_pub_writer where topic=%(Topic)s")) of
            {selected, [{Until}]} -> Until > Now;
            _ -> false
        end,
    Written = ?SQL_UPSERT(Host, "mqtt_pub_writer",
                          ["!topic=%(Topic)s", "username=%(User)s", "address=%(Address)s", "expiry=%(Expiry)d"]),
    Past = case {Replaces, Written} of
               {true, ok} -> [];
               {false, ok} -> past(Host, User, Address, Now);
               % Without the count, the record is kept: the game must not stop for it.
               {_, Error} ->
                   ?WARNING_MSG("Could not count the retained records in the database: ~p", [Error]),
                   []
           end,
    case Past of
        [] ->
            true;
        _ ->
            ets:delete(mqtt_topic_cache, {key(Topic), Host}),
            ets_cache:delete(mqtt_payload_cache, {Host, Topic}, ejabberd_cluster:get_nodes()),
            mod_mqtt_sql:delete_published(Client, Topic),
            forget(Host, Topic),
            gen_server:cast(gen_mod:get_module_proc(Host, ?MODULE), {refused, Topic, User, Address, Past}),
            false
    end.

%% The bounds that the record just counted goes past.
past(Host, User, Address, Now) ->
    Count = fun(Query) ->
                    case ejabberd_sql:sql_query(Host, Query) of
                        {selected, [{N}]} -> N;
                        _ -> 0
                    end
            end,
    Held = Count(?SQL("select @(count(*))d from mqtt_pub_writer where username=%(User)s and expiry>%(Now)d")),
    Users = Count(?SQL("select @(count(distinct username))d from mqtt_pub_writer "
                       "where address=%(Address)s and expiry>%(Now)d")),
    All = Count(?SQL("select @(count(*))d from mqtt_pub where expiry>%(Now)d")),
    [Bound || {Bound, true} <- [{"records under one user key", Held > ?RECORDS_PER_USER},
                                {"user keys from one address", Users > ?USERS_PER_ADDRESS},
                                {"records in all", All > ?MOST_RECORDS}]].

forget(Host, Topic) ->
    ejabberd_sql:sql_query(Host, ?SQL("delete from mqtt_pub_writer where topic=%(Topic)s")).

%% The address that the publishing client connects from. The hook runs in that client's own process, which holds its
%% socket.
address() ->
    case get(mod_retained_index_address) of
        undefined ->
            {links, Links} = process_info(self(), links),
            Peers = [Peer || Port <- Links, is_port(Port), {ok, {Peer, _}} <- [inet:peername(Port)]],
            Address = case Peers of
                          [Peer | _] -> list_to_binary(inet:ntoa(Peer));
                          [] -> <<"unknown">>
                      end,
            put(mod_retained_index_address, Address),
            Address;
        Address ->
            Address
    end.

%% The table's rows are as mod_mqtt writes them: {{Key, Host}, Topic}, the key being the topic's levels around "/".
learn(Host, Topic, true) -> ets:insert(mqtt_topic_cache, {{key(Topic), Host}, Topic});
learn(Host, Topic, false) -> ets:delete(mqtt_topic_cache, {key(Topic), Host}).

lifetime(Topic) ->
    [Root | _] = binary:split(Topic, <<$/>>),
    Lifetimes = [list_to_tuple(string:split(Pair, "=")) || Pair <- string:lexemes(?LIFETIMES, " ")],
    {_, Seconds} = case lists:keyfind(binary_to_list(Root), 1, Lifetimes) of
                       false -> lists:keyfind("*", 1, Lifetimes);
                       Found -> Found
                   end,
    list_to_integer(Seconds).

key(Topic) ->
    case lists:join($/, binary:split(Topic, <<$/>>, [global])) of
        [<<>> | Rest] -> Rest;
        Key -> Key
    end.

%% The watcher: the host, whether every member was running at the last look, and when it last told of a refusal, with
%% how many it has not told of since. It makes the table of writers if the database has none.
init([Host, _Options]) ->
    mnesia:subscribe(system),
    timer:send_interval(?CHECK_MS, check),
    timer:send_interval(?MINUTE * 1000, clear),
    ejabberd_sql:sql_query(Host, [<<"create table if not exists mqtt_pub_writer (topic text not null, "
                                    "username varchar(191) not null, address varchar(64) not null, "
                                    "expiry int unsigned not null, unique key i_mqtt_pub_writer_topic (topic(191)), "
                                    "key i_mqtt_pub_writer_username (username), "
                                    "key i_mqtt_pub_writer_address (address)) engine=InnoDB "
                                    "character set utf8mb4 collate utf8mb4_unicode_ci">>]),
    {ok, #{host => Host, whole => true, told => 0, untold => 0}}.

handle_cast({refused, Topic, User, Address, Past}, #{told := Told, untold := Untold} = State) ->
    Now = erlang:system_time(second),
    case Now - Told >= ?MINUTE of
        true ->
            ?WARNING_MSG("Took away ~B retained records past their bounds, the last ~ts from ~ts as ~ts, past the ~ts",
                         [Untold + 1, Topic, Address, User, lists:join(" and the ", Past)]),
            {noreply, State#{told := Now, untold := 0}};
        false ->
            {noreply, State#{untold := Untold + 1}}
    end;
handle_cast(_Message, State) -> {noreply, State}.

handle_info(check, #{host := Host, whole := WasWhole} = State) ->
    Lost = ejabberd_cluster:get_known_nodes() -- ejabberd_cluster:get_nodes(),
    % A call to a node that cannot be reached waits for the connection's time-out, so each has a process of its own.
    [spawn(net_adm, ping, [Node]) || Node <- Lost, not lists:member(Node, nodes())],
    Whole = Lost == [],
    % Once more after they are back, for what was taken in between the last reading and the rejoining.
    if
        not Whole; not WasWhole -> reread(Host);
        true -> ok
    end,
    {noreply, State#{whole := Whole}};
%% Every node clears the records that have lived their lifetime, which would otherwise stay in the database for good.
handle_info(clear, #{host := Host} = State) ->
    Now = erlang:system_time(second),
    ejabberd_sql:sql_query(Host, ?SQL("delete from mqtt_pub where expiry<=%(Now)d")),
    ejabberd_sql:sql_query(Host, ?SQL("delete from mqtt_pub_writer where expiry<=%(Now)d")),
    {noreply, State};
handle_info({mnesia_system_event, {inconsistent_database, Context, Node}}, State) ->
    case node() > Node of
        true ->
            ?WARNING_MSG("Back in touch with ~ts after a network split (~ts): restarting this node to rejoin it",
                         [Node, Context]),
            rejoin();
        false ->
            ?WARNING_MSG("Back in touch with ~ts after a network split (~ts): that node restarts to rejoin this one",
                         [Node, Context])
    end,
    {noreply, State};
handle_info(_Message, State) ->
    {noreply, State}.

%% Restarts mnesia, and ejabberd around it, which a node may do while it runs: restarting the whole runtime system in
%% place would leave the native index of subscriptions pointing at what is gone. The work is done by a process outside
%% ejabberd, since stopping it ends all of its own, this one's too.
%% mnesia may report the split more than once: the name lets only one restart run.
rejoin() ->
    spawn(fun() ->
                  case catch register(mod_retained_index_rejoining, self()) of
                      true ->
                          group_leader(whereis(init), self()),
                          application:stop(ejabberd),
                          mnesia:stop(),
                          mnesia:start(),
                          case application:ensure_all_started(ejabberd) of
                              {ok, _} -> ok;
                              Error -> ?ERROR_MSG("ejabberd did not start again after the split: ~p", [Error])
                          end;
                      _ ->
                          ok
                  end
          end).

%% Adds the topics that the database holds and this node does not know. One that it knows and the database no longer
%% holds does no harm: the database is asked for its record, and has none. The records that this node keeps in memory
%% go too: one that a node it has lost wrote again is newer in the database.
reread(Host) ->
    ets_cache:clear(mqtt_payload_cache),
    case mod_mqtt_sql:list_topics(Host) of
        {ok, Topics} -> ets:insert(mqtt_topic_cache, [{{key(Topic), Host}, Topic} || Topic <- Topics]);
        {error, Reason} -> ?WARNING_MSG("Could not read the retained topics from the database: ~p", [Reason])
    end.

handle_call(_Request, _From, State) -> {reply, ok, State}.

terminate(_Reason, _State) -> ok.

code_change(_OldVersion, State, _Extra) -> {ok, State}.
